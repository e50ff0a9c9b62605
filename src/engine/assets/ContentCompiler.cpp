/*
 * Turns the JSON text of a scene or template into a flat PreparedFile, in which objects refer to
 * each other by index. CompileObject walks the tree depth first and appends a parent before its
 * children; an instance appends a copy of its template's prepared objects, with their indexes
 * shifted, and then applies its own changes on top. References written as paths wait until the
 * whole list exists, and ResolveReferences then turns them into indexes. The first problem throws
 * a ContentError that says where it is, so no partial file is returned. One compiler object serves
 * one text.
 */
#include "ContentCompiler.h"

#include <algorithm>

#include <fstream>
#include <optional>
#include <system_error>
#include <set>
#include <sstream>

#include "ContentError.h"
#include "ValueCompiler.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BoundedJson.h"
#include "engine/assets/LayerNames.h"
#include "engine/assets/Template.h"

namespace engine {

using nlohmann::json;

namespace {

// Hand-made scenes nest a dozen levels; a file nested far deeper is a mistake or an attack, and
// every later walk of the object tree (building, copying, destroying) would pay for it in stack.
constexpr int kMaxObjectDepth = 64;
// One object level costs two JSON levels, the object and its "children" array, so 64 nested
// objects need about 130 of these 256. The rest is room for components and nested field values.
constexpr int kMaxJsonDepth = 4 * kMaxObjectDepth;

// Other keys are refused, so a misspelling such as "postion" stops the load instead of leaving the
// object quietly at its default.
const std::set<std::string, std::less<>> kObjectKeys = {"name",  "tag",        "layer",    "active",
                                                        "position", "rotation", "scale",   "components",
                                                        "children", "template", "overrides"};

std::string JoinFieldNames(const ComponentTypeInfo& type) {
    std::string names;
    for (const FieldInfo& field : type.fields) names += (names.empty() ? "" : ", ") + field.name;
    return names.empty() ? "none" : names;
}

// Copies of a template move into a bigger file: their internal references move with them.
void OffsetReferences(PreparedValue& value, int offset) {
    // A negative index means no object is set and must stay negative. Otherwise, with an offset of
    // 10, a reference to the template's object 2 becomes 12.
    if ((value.type->kind == FieldKind::ObjectRef || value.type->kind == FieldKind::ComponentRef) &&
        value.objectIndex >= 0)
        value.objectIndex += offset;
    // References can sit inside lists and structs, at whatever depth these nest.
    for (PreparedValue& item : value.items) OffsetReferences(item, offset);
    for (PreparedMember& member : value.members) OffsetReferences(member.value, offset);
}

// Shifts only the references in component fields. The parent index is left to CompileInstance,
// because the root needs a different rule from the rest.
void OffsetReferences(PreparedObject& object, int offset) {
    for (PreparedComponent& component : object.components)
        for (PreparedMember& member : component.fields) OffsetReferences(member.value, offset);
}

}  // namespace

std::shared_ptr<PreparedFile> ContentCompiler::CompileFile(const std::filesystem::path& file, Kind kind) {
    const std::string display = Assets::DisplayPath(file);
    // A folder or a pipe under a content name would read as nothing, or block the game forever.
    std::error_code error;
    // With `error` passed in, these tests do not throw. A path that does not exist gets past both
    // and is reported when the open fails.
    if (std::filesystem::is_directory(file, error)) throw ContentError(display + ": is a folder, not a content file");
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error))
        throw ContentError(display + ": is not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(display + ": the file cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return CompileText(text.str(), display, kind);
}

// Each call gets its own compiler, so object lists and indexes of different texts cannot mix.
std::shared_ptr<PreparedFile> ContentCompiler::CompileText(const std::string& text, const std::string& displayName,
                                                           Kind kind) {
    ContentCompiler compiler(displayName, kind);
    return compiler.Compile(text);
}

ContentCompiler::ContentCompiler(std::string displayName, Kind kind)
    : display_(std::move(displayName)), kind_(kind), file_(std::make_shared<PreparedFile>()) {
    file_->displayName = display_;
}

// Does not return. Callers rely on that: Parse reads the document right after its check, and
// Compile has no return after its catch.
void ContentCompiler::Fail(const std::string& message) const { throw ContentError(display_ + ": " + message); }

std::string ContentCompiler::ObjectPrefix(const std::string& path) const {
    return display_ + ": object \"" + path + "\"";
}

json ContentCompiler::Parse(const std::string& text) const {
    std::string error;
    std::optional<json> document = BoundedJson::Parse(text, error, kMaxJsonDepth, /*allowComments=*/true);
    if (!document) Fail("bad JSON: " + error);
    return std::move(*document);
}

// Counts the object itself: a root, whose parent is -1, has depth 1 and its child depth 2. The
// loop ends because a parent stands earlier in the list than its children.
int ContentCompiler::DepthOf(int index) const {
    int depth = 0;
    for (; index >= 0; index = file_->objects[static_cast<size_t>(index)].parent) ++depth;
    return depth;
}

// Depth is measured in the combined tree, not per file. A template 40 levels deep, placed under an
// object at depth 30, fails when its 35th level reaches depth 65.
void ContentCompiler::CheckDepth(int index, const std::string& path) const {
    if (DepthOf(index) > kMaxObjectDepth)
        Fail("object \"" + path + "\": objects are nested deeper than " + std::to_string(kMaxObjectDepth) +
             " levels");
}

// Only exceptions of the JSON library are translated here. A ContentError passes through with the
// more exact location it already carries.
std::shared_ptr<PreparedFile> ContentCompiler::Compile(const std::string& text) {
    try {
        return CompileDocument(text);
    } catch (const json::exception& error) {
        // The checks above read every value by its type first; this is the net under them.
        Fail("unreadable value: " + BoundedJson::Describe(error));
    }
}

std::shared_ptr<PreparedFile> ContentCompiler::CompileDocument(const std::string& text) {
    const json document = Parse(text);
    if (!document.is_object()) Fail("a content file is an object { \"objects\": [ ... ] }");
    for (const auto& [key, value] : document.items())
        if (key != "objects") Fail("unknown key \"" + key + "\" (a content file holds only \"objects\")");
    if (!document.contains("objects") || !document["objects"].is_array())
        Fail("a content file needs \"objects\": [ ... ]");
    const json& roots = document["objects"];
    // CompileInstance takes the template's first object as its root and hangs the others below it,
    // which works only with exactly one root. A scene may have several roots, or none.
    if (kind_ == Kind::Template && roots.size() != 1)
        Fail("a template holds exactly one root object, this one has " + std::to_string(roots.size()));
    // Roots have parent -1 and no parent path. The label stands in for the object in messages
    // until its name is known.
    for (size_t i = 0; i < roots.size(); ++i) CompileObject(roots[i], -1, "", "objects[" + std::to_string(i) + "]");
    // Must come after the loop, since a reference may name an object that stands later in the
    // file.
    ResolveReferences();
    return file_;
}

// Checks what plain objects and instances share, settles the path and passes the object on. The
// recursion comes back here through CompileChildren.
void ContentCompiler::CompileObject(const json& json, int parent, const std::string& parentPath,
                                    const std::string& label) {
    // Gives "objects[2]" for a root, or object "Arena", children[0] for a child, so an entry
    // without a usable name can still be found.
    const std::string where = parentPath.empty() ? label : "object \"" + parentPath + "\", " + label;
    if (!json.is_object()) Fail(where + ": an object is { \"name\": ..., ... }, got " + ValueCompiler::Describe(json));
    std::string name;
    if (json.contains("name")) {
        const auto& value = json["name"];
        // "/" separates the levels of a path. A name containing it would make paths ambiguous for
        // overrides and references, which match on the whole path.
        if (!value.is_string() || value.get<std::string>().empty() ||
            value.get<std::string>().find('/') != std::string::npos)
            Fail(where + ", field \"name\": expected a name without \"/\", got " + ValueCompiler::Describe(value));
        name = value.get<std::string>();
    }
    const bool isInstance = json.contains("template");
    if (!isInstance && name.empty()) Fail(where + ": an object needs a \"name\"");
    // The key checks below are skipped here because their messages need the final path.
    // CompileInstance does the unknown-key check itself for this case.
    if (isInstance && name.empty()) {
        // The instance takes the template root's name; it is known once the template loads.
        CompileInstance(json, parent, parentPath);
        return;
    }
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    for (const auto& [key, value] : json.items())
        if (!kObjectKeys.count(key)) Fail("object \"" + path + "\": unknown key \"" + key + "\"");
    // Without a template there are no inherited components to change; a plain object writes its
    // values directly in "components".
    if (json.contains("overrides") && !isInstance)
        Fail("object \"" + path + "\", field \"overrides\": only an instance of a template (\"template\") has overrides");
    if (isInstance)
        CompileInstance(json, parent, path);
    else
        CompilePlainObject(json, parent, path);
}

void ContentCompiler::CompilePlainObject(const json& json, int parent, const std::string& path) {
    // Kept as an index because compiling the children appends to `objects`, which can move the
    // elements and leave a reference dangling.
    const int index = static_cast<int>(file_->objects.size());
    PreparedObject object;
    object.name = json["name"].get<std::string>();
    object.parent = parent;
    object.path = path;
    file_->objects.push_back(std::move(object));
    // The object must already be in the list, because DepthOf follows the stored parents. Checking
    // before the children stops the recursion at the first level too deep.
    CheckDepth(index, path);
    // This reference lives only for the call, and ApplyObjectKeys appends no objects.
    ApplyObjectKeys(json, file_->objects[index], path);
    CompileComponents(json, index, path);
    CompileChildren(json, index, path);
}

// `path` is the instance's own path, or its parent's path when the instance takes the template's name.
void ContentCompiler::CompileInstance(const json& json, int parent, const std::string& path) {
    // Decides how `path` is to be read below: the instance's own path when true, the parent's when
    // false.
    const bool named = json.contains("name");
    const std::string& templateValuePath = path;
    const auto& nameValue = json["template"];
    if (!nameValue.is_string())
        Fail((templateValuePath.empty() ? std::string("instance") : "object \"" + templateValuePath + "\"") +
             ", field \"template\": expected a template name like \"templates/Fighter\", got " +
             ValueCompiler::Describe(nameValue));
    const std::string templateName = nameValue.get<std::string>();
    std::string error;
    std::shared_ptr<Template> source = Assets::LoadTemplate(templateName, error);
    // Until the template is loaded, an unnamed instance has no name to report. Under "Arena" it
    // appears as "Arena/(templates/Fighter)".
    const std::string reportPath = named ? path : (path.empty() ? templateName : path + "/(" + templateName + ")");
    if (!source) throw ContentError(ObjectPrefix(reportPath) + ", field \"template\": " + error);
    // Tested before the template's data is read, so a template that contains itself ends in a
    // message and none of its objects are copied.
    if (!source->IsReady())
        throw ContentError(ObjectPrefix(reportPath) + ", field \"template\": template \"" + templateName +
                           "\" contains an instance of itself");

    const PreparedFile& data = source->Data();
    const std::string instanceName = named ? json["name"].get<std::string>() : source->RootName();
    // An unnamed instance under "Arena" of a template whose root is "Fighter" gets the path
    // "Arena/Fighter".
    const std::string instancePath = named ? path : (path.empty() ? instanceName : path + "/" + instanceName);
    // Makes up for the check that CompileObject skipped for unnamed instances.
    if (!named)
        for (const auto& [key, value] : json.items())
            if (!kObjectKeys.count(key)) Fail("object \"" + instancePath + "\": unknown key \"" + key + "\"");

    // The copies keep their order, so template object k lands at base + k. The shift of parents
    // and references depends on this.
    const int base = static_cast<int>(file_->objects.size());
    const size_t rootPathLength = data.objects.front().path.size();
    for (size_t k = 0; k < data.objects.size(); ++k) {
        // Works on a copy, so the template's own data stays unchanged for its other instances.
        PreparedObject copy = data.objects[k];
        // With base 10, a template object whose parent is 0 gets parent 10. The root's own -1 is
        // not shifted but replaced by the instance's parent.
        copy.parent = k == 0 ? parent : copy.parent + base;
        // Swaps the root's part of the path: for root "Fighter" and instance "Arena/Left",
        // "Fighter/Arm" keeps "/Arm" and becomes "Arena/Left/Arm". The root itself keeps nothing
        // and gets the instance path.
        copy.path = instancePath + copy.path.substr(rootPathLength);
        if (k == 0) copy.name = instanceName;
        OffsetReferences(copy, base);
        file_->objects.push_back(std::move(copy));
        CheckDepth(static_cast<int>(file_->objects.size()) - 1, file_->objects.back().path);
    }
    // Runs after the copying, so the instance's values win over the template's, and a key the
    // instance leaves out keeps the template's value. The reference is taken only now because the
    // pushes above may have moved the list.
    ApplyObjectKeys(json, file_->objects[base], instancePath);
    // Comes before the instance's own components and children are added, so overrides can reach
    // only what the template supplied.
    if (json.contains("overrides")) ApplyOverrides(json["overrides"], base, instancePath, templateName);
    // Adds to the components the root brought from the template; it does not replace them.
    CompileComponents(json, base, instancePath);
    CompileChildren(json, base, instancePath);
}

// Writes only the keys that are present, so it serves both a new object with defaults and a copied
// template root.
void ContentCompiler::ApplyObjectKeys(const json& json, PreparedObject& object, const std::string& path) const {
    const ValueCompiler values(ObjectPrefix(path));
    if (json.contains("tag")) {
        if (!json["tag"].is_string()) values.Fail("tag", "expected text, got " + ValueCompiler::Describe(json["tag"]));
        object.tag = json["tag"].get<std::string>();
    }
    if (json.contains("layer")) {
        const auto& layer = json["layer"];
        if (layer.is_number_integer()) {
            int64_t number = layer.get<int64_t>();
            // The range is tested on the 64-bit value before narrowing, so 4294967296 is refused
            // instead of turning into layer 0.
            if (number < 0 || number >= LayerNames::kLayerCount)
                values.Fail("layer", "layer " + layer.dump() + " is outside 0..31");
            object.layer = static_cast<int>(number);
        } else if (layer.is_string()) {
            // A negative result means the name is unknown and must not reach `object.layer`.
            int number = LayerNames::Find(layer.get<std::string>());
            if (number < 0) values.Fail("layer", "unknown layer name " + layer.dump());
            object.layer = number;
        } else {
            values.Fail("layer", "expected a layer number or name, got " + ValueCompiler::Describe(layer));
        }
    }
    if (json.contains("active")) {
        if (!json["active"].is_boolean())
            values.Fail("active", "expected bool (true or false), got " + ValueCompiler::Describe(json["active"]));
        object.active = json["active"].get<bool>();
    }
    if (json.contains("position")) {
        // The position is replaced as a whole: on an instance, [3, 4] takes z from this 0 and not
        // from the template's z.
        float xyz[3] = {0.0f, 0.0f, 0.0f};
        if (!ValueCompiler::ReadNumbers(json["position"], 2, 3, xyz))
            values.Fail("position", "expected [x, y] or [x, y, z], got " + ValueCompiler::Describe(json["position"]));
        object.position = Vec3(xyz[0], xyz[1], xyz[2]);
    }
    if (json.contains("rotation")) {
        // The number is read straight into the object. A failed read throws, so the object is not
        // used afterwards.
        if (!ValueCompiler::ReadFloat(json["rotation"], object.rotation))
            values.Fail("rotation", "expected degrees (a number within the float range), got " +
                                        ValueCompiler::Describe(json["rotation"]));
    }
    if (json.contains("scale")) {
        // Starts at 1, so a scale of [2, 2] leaves z at its normal size; a 0 would flatten the
        // object.
        float xyz[3] = {1.0f, 1.0f, 1.0f};
        if (!ValueCompiler::ReadNumbers(json["scale"], 2, 3, xyz))
            values.Fail("scale", "expected [x, y] or [x, y, z], got " + ValueCompiler::Describe(json["scale"]));
        object.scale = Vec3(xyz[0], xyz[1], xyz[2]);
    }
}

// Changes fields of components that came with the template. It adds neither objects nor
// components, so a path or type the template does not supply is an error.
void ContentCompiler::ApplyOverrides(const json& overrides, size_t first, const std::string& instancePath,
                                     const std::string& templateName) {
    const ValueCompiler instanceValues(ObjectPrefix(instancePath));
    if (!overrides.is_object())
        instanceValues.Fail("overrides", "expected { \"Child/Path\": { \"Type\": { field: value } } }, got " +
                                             ValueCompiler::Describe(overrides));
    for (const auto& [childPath, components] : overrides.items()) {
        // An empty key or "." means the instance root. For the instance "Arena/Left", the key
        // "Body/Arm" means "Arena/Left/Body/Arm".
        const std::string targetPath =
            childPath.empty() || childPath == "." ? instancePath : instancePath + "/" + childPath;
        PreparedObject* target = nullptr;
        // The search starts at the instance's first object, so an earlier sibling with the same
        // path is not changed by mistake. If the template itself repeats a path, the first match
        // is used.
        for (size_t i = first; i < file_->objects.size() && !target; ++i)
            if (file_->objects[i].path == targetPath) target = &file_->objects[i];
        if (!target)
            instanceValues.Fail("overrides", "no object \"" + childPath + "\" in template \"" + templateName + "\"");
        if (!components.is_object())
            instanceValues.Fail("overrides", "\"" + childPath + "\" expects { \"Type\": { field: value } }, got " +
                                                 ValueCompiler::Describe(components));
        for (const auto& [typeName, fields] : components.items()) {
            const std::string prefix = ObjectPrefix(targetPath) + ", component \"" + typeName + "\"";
            const ComponentTypeInfo* type = ComponentRegistry::Get().Find(typeName);
            if (!type) throw ContentError(prefix + ": unknown component type");
            PreparedComponent* component = nullptr;
            // When the object has two components of this type, the first one is changed; the test
            // on `component` keeps later ones from replacing it.
            for (PreparedComponent& candidate : target->components)
                if (candidate.type == type && !component) component = &candidate;
            if (!component)
                throw ContentError(prefix + ": template \"" + templateName + "\" gives this object no " + typeName);
            if (!fields.is_object())
                throw ContentError(prefix + ": an override is { field: value }, got " + ValueCompiler::Describe(fields));
            // With false, "type" and "fields" lose their special meaning and are looked up as
            // ordinary field names, so an override cannot change a component's type.
            CompileFields(fields, *component, prefix, false);
        }
    }
}

// Appends the entries in file order. Two entries of one type become two components, since nothing
// here merges them.
void ContentCompiler::CompileComponents(const json& json, int objectIndex, const std::string& path) {
    if (!json.contains("components")) return;
    const auto& list = json["components"];
    const ValueCompiler values(ObjectPrefix(path));
    if (!list.is_array()) values.Fail("components", "expected [ { \"type\": ... }, ... ], got " + ValueCompiler::Describe(list));
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        const std::string label = "components[" + std::to_string(i) + "]";
        if (!entry.is_object()) values.Fail(label, "expected { \"type\": ... }, got " + ValueCompiler::Describe(entry));
        if (!entry.contains("type") || !entry["type"].is_string())
            values.Fail(label, "a component needs \"type\": \"TypeName\"");
        const std::string typeName = entry["type"].get<std::string>();
        const std::string prefix = ObjectPrefix(path) + ", component \"" + typeName + "\"";
        PreparedComponent component;
        component.type = ComponentRegistry::Get().Find(typeName);
        if (!component.type) throw ContentError(prefix + ": unknown component type");
        // Fills a local component first and appends it only when its fields have compiled.
        CompileFields(entry, component, prefix, true);
        file_->objects[objectIndex].components.push_back(std::move(component));
    }
}

// Serves new components and overrides alike. Fields not mentioned are left alone, so a new
// component lists only what the file sets, and an override keeps the template's other values.
void ContentCompiler::CompileFields(const json& json, PreparedComponent& component, const std::string& prefix,
                                    bool allowType) const {
    const ValueCompiler values(prefix);
    for (const auto& [key, value] : json.items()) {
        if (allowType && key == "type") continue;
        // Fields whose names the entry itself uses ("type", "enabled") are set through "fields".
        if (allowType && key == "fields" && !component.type->FindField("fields")) {
            // Reached only when the type has no field called "fields" itself; if it has one, the
            // key sets that field like any other.
            if (!value.is_object()) values.Fail(key, "expected { field: value, ... }, got " + ValueCompiler::Describe(value));
            CompileNamedFields(value, component, prefix);
            continue;
        }
        // Tested before the field lookup, so here the key switches the whole component even if its
        // type has a field of the same name.
        if (key == "enabled") {
            if (!value.is_boolean())
                values.Fail(key, "expected bool (true or false), got " + ValueCompiler::Describe(value));
            component.enabled = value.get<bool>();
            continue;
        }
        const FieldInfo* field = component.type->FindField(key);
        if (!field)
            values.Fail(key, "no such field on " + component.type->name + " (its fields: " +
                                 JoinFieldNames(*component.type) + ")");
        // The field's declared type decides how the JSON is read, and the key tells messages which
        // field failed.
        PreparedValue prepared = values.Compile(value, *field->type, key);
        bool replaced = false;
        // Keeps one entry per field. An override replaces the template's value completely: a list
        // of one item takes the place of a list of five, and the two are not joined.
        for (PreparedMember& member : component.fields) {
            if (member.field == field) {
                member.value = std::move(prepared);
                replaced = true;
                break;
            }
        }
        if (!replaced) component.fields.push_back({field, std::move(prepared)});
    }
}

// Here each key is a field name, so "enabled" or "type" inside "fields" sets a field of that name
// and not the component's switch or type.
void ContentCompiler::CompileNamedFields(const json& json, PreparedComponent& component,
                                         const std::string& prefix) const {
    const ValueCompiler values(prefix);
    for (const auto& [key, value] : json.items()) {
        const FieldInfo* field = component.type->FindField(key);
        if (!field)
            values.Fail("fields." + key, "no such field on " + component.type->name + " (its fields: " +
                                             JoinFieldNames(*component.type) + ")");
        PreparedValue prepared = values.Compile(value, *field->type, key);
        auto same = [field](const PreparedMember& member) { return member.field == field; };
        // A field may also be given beside "fields". The library walks keys in sorted order, so
        // the later key wins: "damage" sorts before "fields" and is replaced here, while "speed"
        // sorts after it and replaces the value set here.
        auto it = std::find_if(component.fields.begin(), component.fields.end(), same);
        if (it != component.fields.end())
            it->value = std::move(prepared);
        else
            component.fields.push_back({field, std::move(prepared)});
    }
}

// `parent` must already be in the object list. For an instance, these children are added beside
// those the template's root already has.
void ContentCompiler::CompileChildren(const json& json, int parent, const std::string& path) {
    if (!json.contains("children")) return;
    const auto& children = json["children"];
    if (!children.is_array())
        ValueCompiler(ObjectPrefix(path)).Fail("children", "expected [ objects ], got " + ValueCompiler::Describe(children));
    // A child's whole subtree is appended before the next child starts, so siblings need not be
    // neighbours in the list.
    for (size_t i = 0; i < children.size(); ++i)
        CompileObject(children[i], parent, path, "children[" + std::to_string(i) + "]");
}

// The path table is built once for the whole file, so a lookup does not have to search the object
// list again.
void ContentCompiler::ResolveReferences() {
    // path -> (first index, how many objects carry it)
    std::map<std::string, std::pair<int, int>> paths;
    for (size_t i = 0; i < file_->objects.size(); ++i) {
        // try_emplace leaves an existing entry as it is, so the first index stays while the count
        // grows. "Arena/Post" at indexes 3 and 7 gives (3, 2).
        auto [it, inserted] = paths.try_emplace(file_->objects[i].path, static_cast<int>(i), 0);
        ++it->second.second;
    }
    // Copied template objects are walked too. Their references that already have an index are not
    // pending and pass through unchanged.
    for (PreparedObject& object : file_->objects)
        for (PreparedComponent& component : object.components)
            for (PreparedMember& member : component.fields) ResolveReference(member.value, paths);
}

void ContentCompiler::ResolveReference(PreparedValue& value,
                                       const std::map<std::string, std::pair<int, int>>& paths) const {
    if (value.refPending) {
        auto it = paths.find(value.refPath);
        if (it == paths.end()) throw ContentError(value.where + ": no object \"" + value.refPath + "\" in this file");
        // Repeated paths are allowed as long as no reference uses them; only then would it be
        // unclear which object is meant.
        if (it->second.second > 1)
            throw ContentError(value.where + ": \"" + value.refPath + "\" names " + std::to_string(it->second.second) +
                               " objects in this file; give them different names");
        // Clearing the flag goes with setting the index: from here on the value counts as resolved
        // and its path is not looked up again.
        value.objectIndex = it->second.first;
        value.refPending = false;
    }
    // A list or struct is not a reference itself but may hold pending ones, so the walk goes on
    // below it.
    for (PreparedValue& item : value.items) ResolveReference(item, paths);
    for (PreparedMember& member : value.members) ResolveReference(member.value, paths);
}

}  // namespace engine
