#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// How content files describe a value. Every field a component exposes to the
// content files has one of these types.
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vec2,
    Vec3,
    Color,
    Enum,
    ObjectRef,
    ComponentRef,
    Asset,
    Struct,
    List
};

struct FieldInfo;

// A value type the content files can hold. Built once per C++ type (TypeOf<T>()).
struct TypeInfo {
    FieldKind kind = FieldKind::Int;
    std::string name;  // for messages: "float", "list of Vec2", "reference to Sprite"

    // Enum and Struct: the C++ type. Their names, values and fields are looked up
    // in the registry when used, so registration order between files does not matter.
    std::type_index valueType = typeid(void);
    const std::vector<std::pair<std::string, int>>& EnumValues() const;
    const std::vector<FieldInfo>& StructFields() const;
    std::string DisplayName() const;  // "name", with enum and struct names resolved

    // Enum: written and read through these.
    std::function<void(void*, int)> setEnum;
    std::function<int(const void*)> getEnum;

    // List: element type and list operations.
    const TypeInfo* element = nullptr;
    std::function<size_t(const void*)> listSize;
    std::function<void(void*, size_t)> listResize;
    std::function<void*(void*, size_t)> listAt;

    // ObjectRef / ComponentRef: point the handle at `target` (the referenced
    // object); false when the object lacks a component of the handle's type.
    std::function<bool(void* handle, GameObject* target)> assignRef;
    // The object a reference currently points at (for copying templates).
    std::function<GameObject*(const void* handle)> refTarget;
    // The same target as another handle of this type (copies of references that leave the copied tree).
    std::function<void(const void* from, void* to)> copyRef;
    // ComponentRef: the component class the handle holds (for messages).
    std::type_index refType = typeid(void);

    // Asset: the asset class and how to store a loaded asset.
    std::type_index assetType = typeid(void);
    std::function<void(void*, std::shared_ptr<void>)> assignAsset;
    // The asset a field currently holds (for copying live objects).
    std::function<std::shared_ptr<void>(const void*)> getAsset;
};

struct FieldInfo {
    std::string name;
    const TypeInfo* type = nullptr;
    std::function<void*(void* owner)> address;  // owner: the component (as its own type) or the struct
};

// A component type known to the content files.
struct ComponentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<void*(Component*)> self;  // the component as its own type, for field addresses
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(std::string_view fieldName) const;
};

// Loaders for asset references ("audio/ui_click", "templates/Fighter"): each
// asset class registers how to load one by name. The content loader calls them.
class AssetTypes {
public:
    using Loader = std::function<std::shared_ptr<void>(const std::string& name, std::string& error)>;
    static void Register(std::type_index type, std::string typeName, Loader loader);
    static const Loader* Find(std::type_index type);
    static std::string NameOf(std::type_index type);
};

// The one registry from type names to component factories and field lists.
// Each game folder fills it from one registration function that the program's start-up calls;
// a name registered twice is reported and the first registration kept.
class ComponentRegistry {
public:
    static ComponentRegistry& Get();
    void Add(ComponentTypeInfo info);

    // Registers component type T under the name the content files use, with a function that
    // lists its fields, such as [](auto& f) { f.Field("speed", &T::speed); }.
    template <class T, class Describe>
    void Register(std::string name, Describe describe);
    template <class T>
    void Register(std::string name) {
        Register<T>(std::move(name), [](auto&) {});
    }
    template <class E>
    void RegisterEnum(std::string name, std::vector<std::pair<std::string, int>> values) {
        AddEnum(typeid(E), std::move(name), std::move(values));
    }
    template <class S, class Describe>
    void RegisterStruct(std::string name, Describe describe);
    const ComponentTypeInfo* Find(std::string_view name) const;
    const ComponentTypeInfo* Find(std::type_index type) const;
    const std::map<std::string, ComponentTypeInfo, std::less<>>& All() const { return types_; }

    // Enums are registered once by name; TypeOf<E>() then finds them.
    void AddEnum(std::type_index type, std::string name, std::vector<std::pair<std::string, int>> values);
    const std::pair<std::string, std::vector<std::pair<std::string, int>>>* FindEnum(std::type_index type) const;
    // Structs used as values (list entries such as sound table items).
    void AddStruct(std::type_index type, std::string name, std::vector<FieldInfo> fields);
    const std::pair<std::string, std::vector<FieldInfo>>* FindStruct(std::type_index type) const;

private:
    std::map<std::string, ComponentTypeInfo, std::less<>> types_;
    std::map<std::type_index, std::string> names_;
    std::map<std::type_index, std::pair<std::string, std::vector<std::pair<std::string, int>>>> enums_;
    std::map<std::type_index, std::pair<std::string, std::vector<FieldInfo>>> structs_;
};

// ------------------------------------------------------------ TypeOf<T>()

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

template <class T>
const TypeInfo* TypeOf();

namespace detail {
template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo info;
    if constexpr (std::is_same_v<T, bool>) {
        info.kind = FieldKind::Bool;
        info.name = "bool";
    } else if constexpr (std::is_same_v<T, int>) {
        info.kind = FieldKind::Int;
        info.name = "int";
    } else if constexpr (std::is_same_v<T, float>) {
        info.kind = FieldKind::Float;
        info.name = "float";
    } else if constexpr (std::is_same_v<T, std::string>) {
        info.kind = FieldKind::String;
        info.name = "text";
    } else if constexpr (std::is_same_v<T, Vec2>) {
        info.kind = FieldKind::Vec2;
        info.name = "Vec2";
    } else if constexpr (std::is_same_v<T, Vec3>) {
        info.kind = FieldKind::Vec3;
        info.name = "Vec3";
    } else if constexpr (std::is_same_v<T, Color>) {
        info.kind = FieldKind::Color;
        info.name = "Color";
    } else if constexpr (std::is_enum_v<T>) {
        info.kind = FieldKind::Enum;
        info.valueType = typeid(T);
        info.name = "enum";
        info.setEnum = [](void* p, int v) { *static_cast<T*>(p) = static_cast<T>(v); };
        info.getEnum = [](const void* p) { return static_cast<int>(*static_cast<const T*>(p)); };
    } else if constexpr (IsHandle<T>::value) {
        using Target = typename IsHandle<T>::Target;
        info.copyRef = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        if constexpr (std::is_same_v<Target, GameObject>) {
            info.kind = FieldKind::ObjectRef;
            info.name = "reference to an object";
            info.assignRef = [](void* h, GameObject* target) {
                *static_cast<T*>(h) = target;
                return true;
            };
            info.refTarget = [](const void* h) { return static_cast<const T*>(h)->Get(); };
        } else {
            info.kind = FieldKind::ComponentRef;
            info.name = "reference to a component";
            info.refType = typeid(Target);
            info.assignRef = [](void* h, GameObject* target) {
                if (!target) {
                    *static_cast<T*>(h) = nullptr;
                    return true;
                }
                Target* component = target->template GetComponent<Target>();
                *static_cast<T*>(h) = component;
                return component != nullptr;
            };
            info.refTarget = [](const void* h) -> GameObject* {
                auto* c = static_cast<const T*>(h)->Get();
                return c ? &c->gameObject() : nullptr;
            };
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using Element = typename IsSharedPtr<T>::Element;
        info.kind = FieldKind::Asset;
        info.assetType = typeid(Element);
        info.name = "asset";
        info.assignAsset = [](void* p, std::shared_ptr<void> asset) {
            *static_cast<T*>(p) = std::static_pointer_cast<Element>(asset);
        };
        info.getAsset = [](const void* p) -> std::shared_ptr<void> {
            return std::const_pointer_cast<std::remove_const_t<Element>>(*static_cast<const T*>(p));
        };
    } else if constexpr (IsVector<T>::value) {
        using Element = typename IsVector<T>::Element;
        info.kind = FieldKind::List;
        info.element = TypeOf<Element>();
        info.name = "list";
        info.listSize = [](const void* p) { return static_cast<const T*>(p)->size(); };
        info.listResize = [](void* p, size_t n) { static_cast<T*>(p)->resize(n); };
        info.listAt = [](void* p, size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
    } else {
        static_assert(std::is_class_v<T>, "this type cannot be a content field");
        info.kind = FieldKind::Struct;
        info.valueType = typeid(T);
        info.name = "struct";
    }
    return info;
}
}  // namespace detail

template <class T>
const TypeInfo* TypeOf() {
    static const TypeInfo info = detail::MakeTypeInfo<T>();
    return &info;
}

// Field list builder shared by components and structs.
template <class Owner>
class FieldList {
public:
    // Fields declared in a base class register on the derived type too.
    template <class V, class Base, class = std::enable_if_t<std::is_base_of_v<Base, Owner>>>
    FieldList& Field(std::string name, V Base::*member) {
        FieldInfo field;
        field.name = std::move(name);
        field.type = TypeOf<V>();
        field.address = [member](void* owner) -> void* { return &(static_cast<Owner*>(owner)->*member); };
        fields_.push_back(std::move(field));
        return *this;
    }
    std::vector<FieldInfo>& Fields() { return fields_; }

private:
    std::vector<FieldInfo> fields_;
};

template <class T, class Describe>
void ComponentRegistry::Register(std::string name, Describe describe) {
    FieldList<T> list;
    describe(list);
    ComponentTypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.create = [] { return std::unique_ptr<Component>(Component::Create<T>()); };
    info.self = [](Component* c) -> void* { return static_cast<T*>(c); };
    info.fields = std::move(list.Fields());
    Add(std::move(info));
}

template <class S, class Describe>
void ComponentRegistry::RegisterStruct(std::string name, Describe describe) {
    FieldList<S> list;
    describe(list);
    AddStruct(typeid(S), std::move(name), std::move(list.Fields()));
}

// One component type's entry in the registry, written where the type is registered:
// ComponentRegistration<T> kT("name", describe). The engine's own types and the test programs'
// stand-ins use namespace-scope entries, which fill the one registry when the program starts; each
// game folder writes its entries inside its registration function, into the registry it is given:
// ComponentRegistration<T> kT("name", registry, describe).
template <class T>
class ComponentRegistration {
public:
    template <class Describe>
    ComponentRegistration(std::string name, Describe describe)
        : ComponentRegistration(std::move(name), ComponentRegistry::Get(), std::move(describe)) {}
    explicit ComponentRegistration(std::string name) : ComponentRegistration(std::move(name), [](auto&) {}) {}
    template <class Describe>
    ComponentRegistration(std::string name, ComponentRegistry& registry, Describe describe) {
        registry.Register<T>(std::move(name), std::move(describe));
    }
    ComponentRegistration(std::string name, ComponentRegistry& registry)
        : ComponentRegistration(std::move(name), registry, [](auto&) {}) {}
};

template <class E>
void RegisterEnum(std::string name, std::vector<std::pair<std::string, int>> values) {
    ComponentRegistry::Get().RegisterEnum<E>(std::move(name), std::move(values));
}

template <class S, class Describe>
void RegisterStruct(std::string name, Describe describe) {
    ComponentRegistry::Get().RegisterStruct<S>(std::move(name), std::move(describe));
}

}  // namespace engine
