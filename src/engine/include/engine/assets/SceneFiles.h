#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Scenes as content files: scene "Main" is <assets>/scenes/Main.json.
class SceneFiles {
public:
    // Sets the content folder and makes Runtime load scenes from it.
    static void Install(const std::filesystem::path& assetsDir);
    // Keeps prepared scenes in `folder` between runs (empty: prepare every scene from its files).
    static void UseCache(const std::filesystem::path& folder);
    // Builds a scene's objects into the runtime; false, with one error in the log, when it cannot.
    static bool Load(const std::string& sceneName);
};

}  // namespace engine
