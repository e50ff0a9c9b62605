/*
 * Turns JSON values into PreparedValues, led by the field's TypeInfo. Compile picks the conversion
 * by kind, and structs and lists call it again for their parts, lengthening the field path on the
 * way, so an error names the exact spot. Errors leave as a ContentError through Fail, and no
 * partly converted value is returned. Assets are loaded during the conversion, while object
 * references are only noted as paths to be resolved later.
 */
#include "ValueCompiler.h"

#include <cmath>
#include <limits>
#include <optional>

#include "ContentError.h"
#include "engine/assets/Assets.h"

namespace engine {

using nlohmann::json;

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(const std::string& text) {
    // The two allowed lengths also keep text[i + 1] in range in the loop below, which reads digits
    // in pairs.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // "#FF8000" gives 255/255 = 1, 128/255 = about 0.5 and 0; with no fourth pair, alpha keeps its
    // 1.
    for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        auto high = HexDigit(text[i]);
        auto low = HexDigit(text[i + 1]);
        if (!high || !low) return std::nullopt;
        channels[channel] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string JoinEnumNames(const std::vector<std::pair<std::string, int>>& values) {
    std::string names;
    for (const auto& [name, value] : values) names += (names.empty() ? "" : ", ") + name;
    return names;
}

}  // namespace

std::string ValueCompiler::Describe(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        // dump() adds the quotes and escapes, so the text appears in messages as it would in the
        // file.
        case json::value_t::string: return "text " + value.dump();
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        default: return "number " + value.dump();
    }
}

bool ValueCompiler::ReadFloat(const json& value, float& out) {
    if (!value.is_number()) return false;
    // A double beyond the float range would turn into infinity and poison the physics.
    const double number = value.get<double>();
    // Written as a negated <= so that NaN, for which every comparison is false, is refused as
    // well.
    if (!(std::fabs(number) <= double(std::numeric_limits<float>::max()))) return false;
    out = static_cast<float>(number);
    return true;
}

// out needs room for maxCount floats. Entries the list doesn't have are left untouched, so callers
// fill in their defaults first. After a false result, out may already hold the numbers before the
// bad one.
bool ValueCompiler::ReadNumbers(const json& value, size_t minCount, size_t maxCount, float* out) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
    for (size_t i = 0; i < value.size(); ++i)
        if (!ReadFloat(value[i], out[i])) return false;
    return true;
}

// Always throws. The Compile functions rely on this: several end in Fail or Expected without a
// return, and code after a failed check assumes that the check held.
void ValueCompiler::Fail(const std::string& fieldPath, const std::string& message) const {
    throw ContentError(prefix_ + ", field \"" + fieldPath + "\": " + message);
}

void ValueCompiler::Expected(const std::string& fieldPath, const std::string& what, const json& got) const {
    Fail(fieldPath, "expected " + what + ", got " + Describe(got));
}

PreparedValue ValueCompiler::Compile(const json& value, const TypeInfo& type, const std::string& fieldPath) const {
    PreparedValue prepared;
    // The type goes into the prepared value by address, so the TypeInfo has to outlive it.
    prepared.type = &type;
    switch (type.kind) {
        case FieldKind::Bool:
            if (!value.is_boolean()) Expected(fieldPath, "bool (true or false)", value);
            prepared.boolean = value.get<bool>();
            return prepared;
        case FieldKind::Int: return CompileInt(value, type, fieldPath);
        case FieldKind::Float:
            if (!value.is_number()) Expected(fieldPath, "float", value);
            // The kind of value was checked above, so a failure here can only mean the range; 1e39
            // gets this message rather than "expected float".
            if (!ReadFloat(value, prepared.real)) Fail(fieldPath, "number " + value.dump() + " is out of range for float");
            return prepared;
        case FieldKind::String:
            if (!value.is_string()) Expected(fieldPath, "text", value);
            prepared.text = value.get<std::string>();
            return prepared;
        case FieldKind::Vec2: {
            float numbers[2] = {};
            if (!ReadNumbers(value, 2, 2, numbers)) Expected(fieldPath, "Vec2 as [x, y]", value);
            prepared.vector = Vec3(numbers[0], numbers[1]);
            return prepared;
        }
        case FieldKind::Vec3: {
            float numbers[3] = {};
            // Two numbers are enough: [3, 4] becomes (3, 4, 0), because the array starts zeroed.
            if (!ReadNumbers(value, 2, 3, numbers)) Expected(fieldPath, "Vec3 as [x, y] or [x, y, z]", value);
            prepared.vector = Vec3(numbers[0], numbers[1], numbers[2]);
            return prepared;
        }
        case FieldKind::Color: return CompileColor(value, type, fieldPath);
        case FieldKind::Enum: return CompileEnum(value, type, fieldPath);
        case FieldKind::ObjectRef:
        case FieldKind::ComponentRef: return CompileReference(value, type, fieldPath);
        case FieldKind::Asset: return CompileAsset(value, type, fieldPath);
        case FieldKind::Struct: return CompileStruct(value, type, fieldPath);
        case FieldKind::List: return CompileList(value, type, fieldPath);
    }
    // Reached only by a kind without a case above; each case returns or throws.
    Fail(fieldPath, "field type cannot be read from content files");
}

PreparedValue ValueCompiler::CompileInt(const json& value, const TypeInfo& type, const std::string& fieldPath) const {
    PreparedValue prepared;
    prepared.type = &type;
    // The parser stores integers without a minus sign as unsigned, so those are compared as
    // uint64_t; read as signed, a huge one could wrap to a negative number and pass. 2147483647 is
    // accepted and 2147483648 refused.
    if (value.is_number_integer()) {
        // Unsigned and signed 64-bit values both land here; anything outside int is a mistake.
        if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                       : (value.get<int64_t>() < std::numeric_limits<int>::min() ||
                                          value.get<int64_t>() > std::numeric_limits<int>::max()))
            Fail(fieldPath, "number " + value.dump() + " is out of range for int");
        // Exact, since the check above has already limited the value to the int range.
        prepared.integer = static_cast<int>(value.get<int64_t>());
        return prepared;
    }
    // 3.0 is still a whole number; 2.5 in a counter of steps is a typo worth reporting.
    if (value.is_number_float()) {
        double number = value.get<double>();
        // 1e3 is parsed as a float and becomes 1000. The range test must come before the cast,
        // because converting a double that doesn't fit into int is undefined behaviour.
        if (std::floor(number) == number && std::fabs(number) <= std::numeric_limits<int>::max()) {
            prepared.integer = static_cast<int>(number);
            return prepared;
        }
        Fail(fieldPath, "expected int (a whole number), got " + Describe(value));
    }
    // Text, booleans, null, lists and objects end here.
    Expected(fieldPath, "int", value);
}

PreparedValue ValueCompiler::CompileColor(const json& value, const TypeInfo& type, const std::string& fieldPath) const {
    PreparedValue prepared;
    prepared.type = &type;
    if (value.is_string()) {
        auto color = ParseHexColor(value.get<std::string>());
        if (!color) Fail(fieldPath, "bad colour " + value.dump() + " (expected \"#RRGGBB\" or \"#RRGGBBAA\")");
        prepared.color = *color;
        return prepared;
    }
    // Alpha starts at 1, so [1, 0, 0] is opaque red. Unlike the hex form, listed channels are
    // taken as they are and not limited to 0..1.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    if (!ReadNumbers(value, 3, 4, channels))
        Expected(fieldPath, "Color as [r, g, b, a] or \"#RRGGBB(AA)\"", value);
    prepared.color = Color{channels[0], channels[1], channels[2], channels[3]};
    return prepared;
}

PreparedValue ValueCompiler::CompileEnum(const json& value, const TypeInfo& type, const std::string& fieldPath) const {
    PreparedValue prepared;
    prepared.type = &type;
    const auto& values = type.EnumValues();
    // Tested before the value itself, since the messages below list the known names and would have
    // none to show.
    if (values.empty()) Fail(fieldPath, "its enum type is not registered (RegisterEnum)");
    if (!value.is_string()) Expected(fieldPath, type.DisplayName() + " by name (" + JoinEnumNames(values) + ")", value);
    const std::string name = value.get<std::string>();
    for (const auto& [valueName, number] : values) {
        // The match is exact, including case, and the first entry with the name wins. Numbers are
        // not accepted in place of names.
        if (valueName == name) {
            prepared.integer = number;
            return prepared;
        }
    }
    Fail(fieldPath, "unknown " + type.DisplayName() + " value \"" + name + "\" (one of: " + JoinEnumNames(values) + ")");
}

PreparedValue ValueCompiler::CompileReference(const json& value, const TypeInfo& type,
                                              const std::string& fieldPath) const {
    PreparedValue prepared;
    prepared.type = &type;
    // Null leaves refPending false and objectIndex at -1, which means no target, so there is
    // nothing to resolve later.
    if (value.is_null()) return prepared;
    if (!value.is_string() || value.get<std::string>().empty())
        Expected(fieldPath, "a path to an object in this file (\"Root/Child\") or null", value);
    // The target may be an object that has no index yet, so only its path is kept. Whether it
    // exists is not checked here.
    prepared.refPath = value.get<std::string>();
    prepared.refPending = true;
    // The place is stored with the value because an unknown path shows up only later, when this
    // compiler's prefix is no longer at hand.
    prepared.where = prefix_ + ", field \"" + fieldPath + "\"";
    return prepared;
}

PreparedValue ValueCompiler::CompileAsset(const json& value, const TypeInfo& type, const std::string& fieldPath) const {
    PreparedValue prepared;
    prepared.type = &type;
    // Null means no asset: both the pointer and the name stay empty, and no loader is looked up.
    if (value.is_null()) return prepared;
    const std::string typeName = type.DisplayName();
    if (!value.is_string()) Expected(fieldPath, typeName + " by asset name", value);
    const std::string name = value.get<std::string>();
    // The name is checked before any loader sees it.
    if (!Assets::IsSafeName(name))
        Fail(fieldPath, "bad asset name \"" + name + "\" (a path below the content folder, like \"audio/ui_click\")");
    const AssetTypes::Loader* loader = AssetTypes::Find(type.assetType);
    if (!loader) Fail(fieldPath, "no loader is registered for " + typeName + " assets");
    std::string error;
    // Loading now rather than when objects are built lets a missing asset be reported with its
    // file, object and field. The loader's own reason, if it gives one, is added to the message.
    prepared.asset = (*loader)(name, error);
    prepared.text = name;  // kept with the prepared scene, which loads its assets again by name
    if (!prepared.asset) Fail(fieldPath, "no " + typeName + " \"" + name + "\"" + (error.empty() ? "" : ": " + error));
    return prepared;
}

PreparedValue ValueCompiler::CompileStruct(const json& value, const TypeInfo& type, const std::string& fieldPath) const {
    PreparedValue prepared;
    prepared.type = &type;
    if (!value.is_object()) Expected(fieldPath, type.DisplayName() + " as an object of fields", value);
    const auto& fields = type.StructFields();
    // Only fields named in the JSON become members; a field left out gets no entry, rather than
    // one with a default value.
    for (const auto& [key, member] : value.items()) {
        const std::string memberPath = fieldPath + "." + key;
        const FieldInfo* field = nullptr;
        for (const FieldInfo& candidate : fields)
            if (candidate.name == key) field = &candidate;
        if (!field) {
            std::string known;
            for (const FieldInfo& candidate : fields) known += (known.empty() ? "" : ", ") + candidate.name;
            // An unknown key is an error and not skipped, so a misspelt field name can't go
            // unnoticed.
            Fail(memberPath, "no such field in " + type.DisplayName() + " (its fields: " + known + ")");
        }
        // The nested value is compiled with the longer path: member "target" of "onClick[0]" is
        // reported as "onClick[0].target".
        prepared.members.push_back({field, Compile(member, *field->type, memberPath)});
    }
    return prepared;
}

PreparedValue ValueCompiler::CompileList(const json& value, const TypeInfo& type, const std::string& fieldPath) const {
    PreparedValue prepared;
    prepared.type = &type;
    if (!value.is_array()) Expected(fieldPath, type.DisplayName() + " as [ ... ]", value);
    prepared.items.reserve(value.size());
    // Items keep their order, and the index goes into the path counted from 0. The first bad item
    // ends the whole list. An empty list is valid and gives no items.
    for (size_t i = 0; i < value.size(); ++i)
        prepared.items.push_back(Compile(value[i], *type.element, fieldPath + "[" + std::to_string(i) + "]"));
    return prepared;
}

}  // namespace engine
