/*
 * Turns settings JSON into either a table of keys and values or a list of typed entries with
 * defaults. Both parsers go through ParseDocument, which bounds size and depth, and convert each
 * JSON value with ValueOf. ParseDefaults then passes the converted default to Assign, which stores
 * it in the field for the entry's type. A parser that fails returns nothing at all, never a
 * partial result, and its message begins with the source name.
 */
#include "services/RemoteSettingsDocument.h"

#include <nlohmann/json.hpp>

#include "engine/assets/BoundedJson.h"

#include <cmath>
#include <limits>

namespace Tumblekin {
namespace {

using nlohmann::ordered_json;

// A settings table is flat; its JSON values (advert settings) nest a few levels at most.
constexpr int kMaxDepth = 32;

// The size test comes before parsing, so an oversized text is refused without the cost of reading
// it.
std::optional<ordered_json> ParseDocument(std::string_view jsonText, std::string_view source, std::string& error) {
    if (jsonText.size() > RemoteSettingsDocument::kMaxDocumentBytes) {
        error = std::string(source) + ": larger than " + std::to_string(RemoteSettingsDocument::kMaxDocumentBytes) +
                " bytes";
        return std::nullopt;
    }
    std::string problem;
    std::optional<ordered_json> document = engine::BoundedJson::Parse<ordered_json>(jsonText, problem, kMaxDepth);
    if (!document) error = std::string(source) + ": not valid JSON (" + problem + ")";
    return document;
}

RemoteConfigValue ValueOf(const ordered_json& value) {
    using Kind = RemoteConfigValue::Kind;
    if (value.is_boolean()) return {Kind::Boolean, value.get<bool>() ? "true" : "false"};
    // The parsed number is written out again, so 1.50 is kept as "1.5"; DoubleValue turns the text
    // back into a number later.
    if (value.is_number()) return {Kind::Number, value.dump()};
    if (value.is_string()) return {Kind::Text, value.get<std::string>()};
    // A null counts as text and not as JSON, so a STRING entry accepts it.
    if (value.is_null()) return {Kind::Text, ""};
    return {Kind::Json, value.dump()};
}

std::optional<DataType> DataTypeFromName(const std::string& name) {
    if (name == "NUMBER") return DataType::NUMBER;
    if (name == "STRING") return DataType::STRING;
    if (name == "BOOLEAN") return DataType::BOOLEAN;
    if (name == "JSON") return DataType::JSON;
    return std::nullopt;
}

}  // namespace

std::optional<RemoteValueTable> RemoteSettingsDocument::ParseTable(std::string_view jsonText, std::string_view source,
                                                                   std::string& error) {
    std::optional<ordered_json> parsed = ParseDocument(jsonText, source, error);
    if (!parsed) return std::nullopt;
    const ordered_json& document = *parsed;
    if (!document.is_object()) {
        error = std::string(source) + ": remote settings must be a JSON object of key to value";
        return std::nullopt;
    }
    RemoteValueTable table;
    // ordered_json walks its keys in insertion order, which gives the table the order its type
    // promises; a plain json object would sort them by name.
    for (const auto& [key, value] : document.items()) table.emplace_back(key, ValueOf(value));
    return table;
}

std::optional<std::vector<FirebaseRemoteData>> RemoteSettingsDocument::ParseDefaults(std::string_view jsonText,
                                                                                     std::string_view source,
                                                                                     std::string& error) {
    std::string origin(source);
    std::optional<ordered_json> parsed = ParseDocument(jsonText, source, error);
    if (!parsed) return std::nullopt;
    const ordered_json& document = *parsed;
    auto entries = document.is_object() ? document.find("entries") : document.end();
    // The object test comes first, so the iterator is used only when "entries" was really found.
    if (!document.is_object() || entries == document.end() || !entries->is_array()) {
        error = origin + ": expected an object with a list \"entries\"";
        return std::nullopt;
    }
    std::vector<FirebaseRemoteData> list;
    for (size_t index = 0; index < entries->size(); ++index) {
        const ordered_json& item = (*entries)[index];
        // Prefix for the item's errors, counted from zero: a bad default in the third item is
        // reported as the source name followed by ": entries[2].default: " and the reason from
        // Assign.
        std::string at = origin + ": entries[" + std::to_string(index) + "]";
        // The contains tests must precede the lookups, because operator[] on a const JSON object
        // requires the key to exist.
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("type") ||
            !item["type"].is_string()) {
            error = at + " needs a text \"name\" and a \"type\"";
            return std::nullopt;
        }
        FirebaseRemoteData entry;
        entry.name = item["name"].get<std::string>();
        auto type = DataTypeFromName(item["type"].get<std::string>());
        if (!type) {
            error = at + ".type must be NUMBER, STRING, BOOLEAN or JSON";
            return std::nullopt;
        }
        entry.type = *type;
        // A default is optional; without one the entry keeps the field values it was constructed
        // with.
        if (auto value = item.find("default"); value != item.end()) {
            std::string problem;
            if (!Assign(entry, ValueOf(*value), problem)) {
                error = at + ".default: " + problem;
                return std::nullopt;
            }
        }
        list.push_back(std::move(entry));
    }
    return list;
}

bool RemoteSettingsDocument::Assign(FirebaseRemoteData& entry, const RemoteConfigValue& value, std::string& error) {
    // Writes only the error text and returns false, so a case can leave through it before the
    // entry has been touched.
    auto mismatch = [&] {
        error = std::string("a ") + ToString(entry.type) + " entry cannot take " + value.Describe() + " (\"" +
                value.StringValue() + "\")";
        return false;
    };
    switch (entry.type) {
        case DataType::NUMBER: {
            auto number = value.DoubleValue();
            if (!number) return mismatch();
            // The fraction is dropped towards zero, so 2.9 gives 2 and -2.9 gives -2. The range is
            // tested before the cast, since converting a double outside the int32_t range is
            // undefined: 2147483647.5 still fits after truncation, 2147483648 is refused.
            double truncated = std::trunc(*number);
            if (truncated < std::numeric_limits<int32_t>::min() || truncated > std::numeric_limits<int32_t>::max())
                return mismatch();
            entry.DefaultValue_Number = static_cast<int32_t>(truncated);
            return true;
        }
        case DataType::BOOLEAN: {
            auto truth = value.BooleanValue();
            if (!truth) return mismatch();
            entry.DefaultValue_Boolean = *truth;
            return true;
        }
        case DataType::STRING:
            // Numbers and truths are taken in their text form, so true is stored as "true"; only
            // objects and lists are refused.
            if (value.kind() == RemoteConfigValue::Kind::Json) return mismatch();
            entry.DefaultValue_String = value.StringValue();
            return true;
        case DataType::JSON:
            // Text is accepted beside objects and lists, as a JSON document can arrive wrapped in
            // a string; it is stored as it stands, without being parsed here.
            if (value.kind() != RemoteConfigValue::Kind::Json && value.kind() != RemoteConfigValue::Kind::Text)
                return mismatch();
            entry.DefaultValue_Json = value.StringValue();
            return true;
    }
    // Reached only when the type is none of the four handled above.
    return mismatch();
}

}  // namespace Tumblekin
