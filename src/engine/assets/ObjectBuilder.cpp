/*
 * Turns the flat object list of a prepared file into a live tree in one pass, then ties up what
 * needs the whole tree. Values are written into each component as soon as it is added, but
 * references are queued, because their target may come later in the list. After the pass the queue
 * is resolved, the first root is placed and the hooks run, in that order.
 */
#include "ObjectBuilder.h"

#include "TypeNames.h"
#include "engine/core/Runtime.h"

namespace engine {

std::vector<GameObject*> ObjectBuilder::Build(Transform* parent, bool runHooks, std::optional<Placement> rootPlacement) {
    Runtime& runtime = Runtime::Get();
    std::vector<GameObject*> roots;
    built_.clear();
    built_.reserve(file_.objects.size());
    references_.clear();
    for (const PreparedObject& prepared : file_.objects) {
        // Parents must come before their children in the file, since built_ holds only the objects
        // made so far. An index of -1 marks a root and takes the caller's parent; an index of 0
        // takes the first object built.
        Transform* under = prepared.parent < 0 ? parent : &built_[static_cast<size_t>(prepared.parent)]->transform();
        GameObject* object = runtime.CreateUnderConstruction(prepared.name, under);
        object->tag = prepared.tag;
        object->SetLayer(prepared.layer);
        object->SetActive(prepared.active);
        Transform& transform = object->transform();
        transform.SetLocalPosition(prepared.position);
        transform.SetLocalRotation(prepared.rotation);
        transform.SetLocalScale(prepared.scale);
        for (const PreparedComponent& component : prepared.components) {
            Component* added = object->AddComponentInstance(component.type->create());
            void* self = component.type->self(added);
            for (const PreparedMember& member : component.fields) SetValue(member.value, member.field->address(self));
            added->SetEnabled(component.enabled);
        }
        built_.push_back(object);
        if (prepared.parent < 0) roots.push_back(object);
    }
    ResolveReferences();
    // Only the first root is moved; other roots keep the transform from the file. The placement is
    // in world space, unlike the local values set above, and leaves z as it was.
    if (rootPlacement && !roots.empty()) {
        Vec3 position = roots.front()->transform().position();
        roots.front()->transform().SetPosition({rootPlacement->position.x, rootPlacement->position.y, position.z});
        roots.front()->transform().SetRotation(rootPlacement->rotation);
    }
    // Hooks wait until every root is built and linked, so a hook in the first root can follow a
    // reference into the second.
    if (runHooks)
        for (GameObject* root : roots) runtime.FinishConstruction(*root);
    return roots;
}

void ObjectBuilder::SetValue(const PreparedValue& value, void* address) {
    const TypeInfo& type = *value.type;
    switch (type.kind) {
        case FieldKind::Bool: *static_cast<bool*>(address) = value.boolean; break;
        case FieldKind::Int: *static_cast<int*>(address) = value.integer; break;
        case FieldKind::Float: *static_cast<float*>(address) = value.real; break;
        case FieldKind::String: *static_cast<std::string*>(address) = value.text; break;
        case FieldKind::Vec2: *static_cast<Vec2*>(address) = value.vector.xy(); break;
        case FieldKind::Vec3: *static_cast<Vec3*>(address) = value.vector; break;
        case FieldKind::Color: *static_cast<Color*>(address) = value.color; break;
        case FieldKind::Enum: type.setEnum(address, value.integer); break;
        case FieldKind::ObjectRef:
        // The queue keeps raw pointers to the field and to its prepared value, so neither may move
        // before ResolveReferences has run.
        case FieldKind::ComponentRef: references_.push_back({address, &value}); break;
        case FieldKind::Asset: type.assignAsset(address, value.asset); break;
        case FieldKind::Struct:
            for (const PreparedMember& member : value.members) SetValue(member.value, member.field->address(address));
            break;
        case FieldKind::List:
            // The list gets its full size before any item is set. Growing it item by item could
            // move earlier items and break addresses already queued for references inside them.
            type.listResize(address, value.items.size());
            for (size_t i = 0; i < value.items.size(); ++i) SetValue(value.items[i], type.listAt(address, i));
            break;
    }
}

void ObjectBuilder::ResolveReferences() {
    for (const PendingReference& reference : references_) {
        const PreparedValue& value = *reference.value;
        // A negative index means the reference is empty and gives a null target. Otherwise it is a
        // position in file_.objects, which matches built_ because each object is appended in file
        // order.
        GameObject* target = value.objectIndex < 0 ? nullptr : built_[static_cast<size_t>(value.objectIndex)];
        if (value.type->assignRef(reference.address, target)) continue;
        errors_.push_back(value.where + ": object \"" + file_.objects[static_cast<size_t>(value.objectIndex)].path +
                          "\" has no " + TypeNames::ComponentName(value.type->refType));
    }
}

}  // namespace engine
