#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "PreparedFile.h"

namespace engine {

// Reads a scene or template file and prepares it: parse, check every key and
// value against the component registry, expand template instances with their
// overrides, and turn reference paths into object indices. Throws ContentError
// with one message naming the file, the object path and the field.
class ContentCompiler {
public:
    enum class Kind { Scene, Template };

    static std::shared_ptr<PreparedFile> CompileFile(const std::filesystem::path& file, Kind kind);
    // The same, from text already read (tests and tools).
    static std::shared_ptr<PreparedFile> CompileText(const std::string& text, const std::string& displayName, Kind kind);

private:
    ContentCompiler(std::string displayName, Kind kind);
    std::shared_ptr<PreparedFile> Compile(const std::string& text);
    std::shared_ptr<PreparedFile> CompileDocument(const std::string& text);
    int DepthOf(int index) const;
    void CheckDepth(int index, const std::string& path) const;
    nlohmann::json Parse(const std::string& text) const;
    void CompileObject(const nlohmann::json& json, int parent, const std::string& parentPath, const std::string& label);
    void CompilePlainObject(const nlohmann::json& json, int parent, const std::string& path);
    void CompileInstance(const nlohmann::json& json, int parent, const std::string& path);
    void ApplyObjectKeys(const nlohmann::json& json, PreparedObject& object, const std::string& path) const;
    void ApplyOverrides(const nlohmann::json& overrides, size_t first, const std::string& instancePath,
                        const std::string& templateName);
    void CompileComponents(const nlohmann::json& json, int objectIndex, const std::string& path);
    void CompileFields(const nlohmann::json& json, PreparedComponent& component, const std::string& prefix,
                       bool allowType) const;
    void CompileNamedFields(const nlohmann::json& json, PreparedComponent& component, const std::string& prefix) const;
    void CompileChildren(const nlohmann::json& json, int parent, const std::string& path);
    void ResolveReferences();
    void ResolveReference(PreparedValue& value, const std::map<std::string, std::pair<int, int>>& paths) const;
    std::string ObjectPrefix(const std::string& path) const;
    [[noreturn]] void Fail(const std::string& message) const;

    std::string display_;
    Kind kind_;
    std::shared_ptr<PreparedFile> file_;
};

}  // namespace engine
