#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "PreparedFile.h"

namespace engine {

// Converts one JSON value of a content file into the prepared value of a field
// type. Every message names the file, object and component (the prefix) and the
// field, with the position inside lists and structs ("onClick[0].target").
class ValueCompiler {
public:
    // prefix: `<file>: object "A/B", component "C"` (or without the component part).
    explicit ValueCompiler(std::string prefix) : prefix_(std::move(prefix)) {}

    PreparedValue Compile(const nlohmann::json& json, const TypeInfo& type, const std::string& fieldPath) const;
    [[noreturn]] void Fail(const std::string& fieldPath, const std::string& message) const;

    // Reads [x, y] or [x, y, z] (count between minCount and maxCount); false when it is not one.
    // A number that fits a float; false for other values and for numbers beyond the float range.
    static bool ReadFloat(const nlohmann::json& value, float& out);
    static bool ReadNumbers(const nlohmann::json& json, size_t minCount, size_t maxCount, float* out);
    // How a JSON value is named in messages: `text "abc"`, `number 1.5`, `a list`.
    static std::string Describe(const nlohmann::json& json);

private:
    PreparedValue CompileInt(const nlohmann::json& json, const TypeInfo& type, const std::string& fieldPath) const;
    PreparedValue CompileColor(const nlohmann::json& json, const TypeInfo& type, const std::string& fieldPath) const;
    PreparedValue CompileEnum(const nlohmann::json& json, const TypeInfo& type, const std::string& fieldPath) const;
    PreparedValue CompileReference(const nlohmann::json& json, const TypeInfo& type, const std::string& fieldPath) const;
    PreparedValue CompileAsset(const nlohmann::json& json, const TypeInfo& type, const std::string& fieldPath) const;
    PreparedValue CompileStruct(const nlohmann::json& json, const TypeInfo& type, const std::string& fieldPath) const;
    PreparedValue CompileList(const nlohmann::json& json, const TypeInfo& type, const std::string& fieldPath) const;
    [[noreturn]] void Expected(const std::string& fieldPath, const std::string& what, const nlohmann::json& got) const;

    std::string prefix_;
};

}  // namespace engine
