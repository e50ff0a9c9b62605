#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Template;

// The content folder and the asset names inside it. An asset name is a path
// below the folder without extension ("templates/Fighter", "audio/ui_click").
class Assets {
public:
    // Changing the folder forgets every prepared template and scene.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // Names come from content files, so they may not leave the content folder:
    // relative, forward slashes, no "." or ".." parts, no empty parts.
    static bool IsSafeName(std::string_view name);
    // root/<name><extension>; empty when the name is not safe.
    static std::filesystem::path PathOf(std::string_view name, std::string_view extension = ".json");
    // How content files are named in messages: relative to the working folder when inside it.
    static std::string DisplayPath(const std::filesystem::path& file);

    // Loads a template once and keeps it; null (with the reason in `error`) when it cannot be loaded.
    // A template that is being prepared right now (it contains an instance of itself) comes back not ready.
    static std::shared_ptr<Template> LoadTemplate(std::string_view name, std::string& error);
    // A template a field names: the file must exist, but it is prepared on its first use
    // (Template::IsReady), unless every reference is being checked (SetPrepareOnReference).
    static std::shared_ptr<Template> ReferTemplate(std::string_view name, std::string& error);
    // Prepares a template named before; false when it cannot be (the reason is in Failure()).
    static bool Prepare(Template& source);
    // The content check wants every fault of a referenced file reported where it is referenced.
    static void SetPrepareOnReference(bool prepare);
    // Forgets prepared templates and scenes (the files changed on disk, or tests).
    // Templates handed out before are emptied (IsReady() false) and copy nothing.
    static void ClearCache();
};

}  // namespace engine
