/*
 * Copies a live object with its components and children, using the registered field descriptions
 * to reach each value. Copy first walks the tree, recording which copy belongs to which original
 * and queueing reference fields, then points those references at the copies. The result stays
 * under construction until Finish is called, which leaves the caller room to move it before the
 * hooks run.
 */
#include "ObjectCloner.h"

#include <set>
#include <string>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// Both containers are cleared first, so one cloner can be used again without old pairs leaking
// into a new copy.
GameObject* ObjectCloner::Copy(const GameObject& original, Transform* parent) {
    copies_.clear();
    references_.clear();
    GameObject* root = CopyObject(original, parent);
    RemapReferences();
    return root;
}

void ObjectCloner::Finish(GameObject& copyRoot) { Runtime::Get().FinishConstruction(copyRoot); }

GameObject* ObjectCloner::CopyObject(const GameObject& original, Transform* parent) {
    GameObject* copy = Runtime::Get().CreateUnderConstruction(original.name, parent);
    copies_[&original] = copy;
    copy->tag = original.tag;
    copy->SetLayer(original.layer());
    copy->SetActive(original.activeSelf());
    const Transform& from = original.transform();
    copy->transform().SetLocalPosition(from.localPosition());
    copy->transform().SetLocalRotation(from.localRotation());
    copy->transform().SetLocalScale(from.localScale());
    for (const auto& component : original.Components()) {
        // The transform is skipped because its values were copied above, and components already
        // being destroyed are not carried over.
        if (component.get() == &from || component->IsDestroying()) continue;
        const Component& live = *component;
        // typeid on a reference to the component gives its actual class rather than Component, and
        // the registry is searched by that.
        const ComponentTypeInfo* type = ComponentRegistry::Get().Find(std::type_index(typeid(live)));
        if (!type) {
            // Only registered types can be rebuilt; say so once per type rather than every copy.
            static std::set<std::string> reported;
            std::string name = component->TypeName();
            if (reported.insert(name).second)
                Log::Warning("copying \"" + original.Path() + "\": component " + name +
                             " is not registered for content files and is left out of copies");
            continue;
        }
        Component* added = copy->AddComponentInstance(type->create());
        void* to = type->self(added);
        const void* source = type->self(component.get());
        // Only registered fields are copied; any other state of the component keeps what create()
        // gave it. The const_cast is there because address() takes a mutable pointer, while the
        // source is only read.
        for (const FieldInfo& field : type->fields)
            CopyValue(*field.type, field.address(const_cast<void*>(source)), field.address(to));
        added->SetEnabled(component->enabled());
    }
    for (int i = 0, n = original.ChildCount(); i < n; ++i) CopyObject(*original.ChildObject(i), &copy->transform());
    return copy;
}

void ObjectCloner::CopyValue(const TypeInfo& type, const void* from, void* to) {
    switch (type.kind) {
        case FieldKind::Bool: *static_cast<bool*>(to) = *static_cast<const bool*>(from); break;
        case FieldKind::Int: *static_cast<int*>(to) = *static_cast<const int*>(from); break;
        case FieldKind::Float: *static_cast<float*>(to) = *static_cast<const float*>(from); break;
        case FieldKind::String: *static_cast<std::string*>(to) = *static_cast<const std::string*>(from); break;
        case FieldKind::Vec2: *static_cast<Vec2*>(to) = *static_cast<const Vec2*>(from); break;
        case FieldKind::Vec3: *static_cast<Vec3*>(to) = *static_cast<const Vec3*>(from); break;
        case FieldKind::Color: *static_cast<Color*>(to) = *static_cast<const Color*>(from); break;
        case FieldKind::Enum: type.setEnum(to, type.getEnum(from)); break;
        case FieldKind::ObjectRef:
        // The target's copy may not exist yet, for instance when a parent refers to a later child,
        // so both addresses are kept until the tree is complete.
        case FieldKind::ComponentRef: references_.push_back({&type, from, to}); break;
        case FieldKind::Asset: type.assignAsset(to, type.getAsset(from)); break;
        case FieldKind::Struct:
            for (const FieldInfo& field : type.StructFields())
                CopyValue(*field.type, field.address(const_cast<void*>(from)), field.address(to));
            break;
        case FieldKind::List: {
            size_t count = type.listSize(from);
            // Sizing the list once, before its items are copied, keeps the item addresses queued
            // for references valid.
            type.listResize(to, count);
            for (size_t i = 0; i < count; ++i)
                CopyValue(*type.element, type.listAt(const_cast<void*>(from), i), type.listAt(to, i));
            break;
        }
    }
}

// Keeps references inside the tree internal to the copy. If A is copied with its child B and a
// field of A refers to B, the field in the new A refers to the new B.
void ObjectCloner::RemapReferences() {
    for (const PendingReference& reference : references_) {
        GameObject* target = reference.type->refTarget(reference.from);
        // An empty reference also ends in the branch below, since the map holds only real
        // originals, and is copied as it is.
        auto it = copies_.find(target);
        if (it == copies_.end()) {
            // Outside the copied tree: the copy points at the very same object or component.
            reference.type->copyRef(reference.from, reference.to);
            continue;
        }
        reference.type->assignRef(reference.to, it->second);
    }
}

}  // namespace engine
