/*
 * Holds the process-wide tables that describe component types, enums, structs and asset types to
 * the content code. Registration fills the tables, and lookups hand out pointers into them or null
 * for an unknown key. TypeInfo stores only a type index and looks up enum values, struct fields
 * and display names when asked, so a field may be described before its enum or struct is
 * registered. Both the registry and the asset table are built on first use, which lets
 * registration run during static initialization in whatever order the source files start.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace engine {

// The match is exact and case-sensitive. The returned address also identifies the field: the
// content compiler compares these pointers to find a value already set.
const FieldInfo* ComponentTypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

// An unregistered enum gives a shared empty list, so the returned reference stays valid and a
// caller can loop over it without a test.
const std::vector<std::pair<std::string, int>>& TypeInfo::EnumValues() const {
    static const std::vector<std::pair<std::string, int>> none;
    auto* e = ComponentRegistry::Get().FindEnum(valueType);
    return e ? e->second : none;
}

const std::vector<FieldInfo>& TypeInfo::StructFields() const {
    static const std::vector<FieldInfo> none;
    auto* s = ComponentRegistry::Get().FindStruct(valueType);
    return s ? s->second : none;
}

// Text for people to read. A list describes its element by recursion, so a list of lists reads
// "list of list of ..." and a List type must have its `element` set.
std::string TypeInfo::DisplayName() const {
    switch (kind) {
        case FieldKind::Enum: {
            auto* e = ComponentRegistry::Get().FindEnum(valueType);
            return e ? e->first : "unregistered enum";
        }
        case FieldKind::Struct: {
            auto* s = ComponentRegistry::Get().FindStruct(valueType);
            return s ? s->first : "unregistered struct";
        }
        case FieldKind::List: return "list of " + element->DisplayName();
        case FieldKind::Asset: return AssetTypes::NameOf(assetType);
        default: return name;
    }
}

namespace {
struct AssetTypeEntry {
    std::string name;
    AssetTypes::Loader loader;
};
// A function-local static exists before its first use, even when another source file's static
// initializer registers an asset type.
std::map<std::type_index, AssetTypeEntry>& AssetTable() {
    static std::map<std::type_index, AssetTypeEntry> table;
    return table;
}
}  // namespace

void AssetTypes::Register(std::type_index type, std::string typeName, Loader loader) {
    // A second registration replaces the first, unlike components, enums and structs, where the
    // first one stays and the second is logged.
    AssetTable()[type] = {std::move(typeName), std::move(loader)};
}

// The pointer stays valid as more types are added, because map entries do not move. Registering
// the same type again changes the loader it points to.
const AssetTypes::Loader* AssetTypes::Find(std::type_index type) {
    auto it = AssetTable().find(type);
    return it == AssetTable().end() ? nullptr : &it->second.loader;
}

std::string AssetTypes::NameOf(std::type_index type) {
    auto it = AssetTable().find(type);
    return it == AssetTable().end() ? "unregistered asset" : it->second.name;
}

ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

// Both checks run before either table changes, so a refused type leaves no half entry: `names_`
// leads from class to name, and `types_` from name to description.
void ComponentRegistry::Add(ComponentTypeInfo info) {
    if (types_.count(info.name)) {
        Log::Error("component type \"" + info.name + "\" is registered twice");
        return;
    }
    // One class under two names would leave every lookup by class with the later name.
    if (auto same = names_.find(info.type); same != names_.end()) {
        Log::Error("component type \"" + info.name + "\" is the class already registered as \"" + same->second + "\"");
        return;
    }
    names_[info.type] = info.name;
    // The key needs its own copy, because moving `info` into the map also moves the name inside
    // it.
    std::string name = info.name;
    types_.emplace(std::move(name), std::move(info));
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

// Goes from class to name and then through the lookup by name, so both kinds of lookup return the
// same object and its field pointers can be compared.
const ComponentTypeInfo* ComponentRegistry::Find(std::type_index type) const {
    auto it = names_.find(type);
    return it == names_.end() ? nullptr : Find(it->second);
}

// The first registration wins. Replacing the values would change the list under callers that hold
// a reference from EnumValues.
void ComponentRegistry::AddEnum(std::type_index type, std::string name, std::vector<std::pair<std::string, int>> values) {
    if (enums_.count(type)) {
        Log::Error("enum \"" + name + "\" is registered twice");
        return;
    }
    enums_[type] = {std::move(name), std::move(values)};
}

const std::pair<std::string, std::vector<std::pair<std::string, int>>>* ComponentRegistry::FindEnum(
    std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

// Follows the same rule as AddEnum: a repeated type is logged and the fields already registered
// stay.
void ComponentRegistry::AddStruct(std::type_index type, std::string name, std::vector<FieldInfo> fields) {
    if (structs_.count(type)) {
        Log::Error("struct \"" + name + "\" is registered twice");
        return;
    }
    structs_[type] = {std::move(name), std::move(fields)};
}

const std::pair<std::string, std::vector<FieldInfo>>* ComponentRegistry::FindStruct(std::type_index type) const {
    auto it = structs_.find(type);
    return it == structs_.end() ? nullptr : &it->second;
}

}  // namespace engine
