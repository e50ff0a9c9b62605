/*
 * Turns a scene name into live objects. PreparedScene looks first among the scenes already in
 * memory, then asks AssetCache for a kept copy, and only then compiles the content file; Load
 * hands the result to an ObjectBuilder. Problems are logged and reported as false, and a
 * ContentError from compiling does not leave Load.
 */
#include "engine/assets/SceneFiles.h"

#include <system_error>

#include "AssetCache.h"
#include "ContentCompiler.h"
#include "ContentError.h"
#include "ObjectBuilder.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

std::shared_ptr<const PreparedFile> PreparedScene(const std::string& sceneName) {
    auto& scenes = AssetCache::Scenes();
    if (auto it = scenes.find(sceneName); it != scenes.end()) return it->second;
    const std::string assetName = "scenes/" + sceneName;
    // Checked before the name is joined to a path, so the file system is not asked about a bad
    // one.
    if (!Assets::IsSafeName(assetName)) {
        Log::Error("bad scene name \"" + sceneName + "\"");
        return nullptr;
    }
    const std::filesystem::path file = Assets::PathOf(assetName);
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        Log::Error("no scene \"" + sceneName + "\" (" + Assets::DisplayPath(file) + " does not exist)");
        return nullptr;
    }
    if (auto kept = AssetCache::Kept(sceneName, Assets::DisplayPath(file))) {
        scenes.emplace(sceneName, kept);
        return kept;
    }
    try {
        std::shared_ptr<const PreparedFile> prepared = ContentCompiler::CompileFile(file, ContentCompiler::Kind::Scene);
        // Stored only after a successful compile, so a broken scene is compiled again at the next
        // request.
        scenes.emplace(sceneName, prepared);
        AssetCache::Keep(sceneName, *prepared);
        return prepared;
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

}  // namespace

void SceneFiles::Install(const std::filesystem::path& assetsDir) {
    Assets::SetRoot(assetsDir);
    // Resets the kept folder, so a UseCache call with a real folder has to come after Install.
    UseCache({});
    Runtime::Get().SetSceneLoader([](const std::string& sceneName) { return Load(sceneName); });
}

void SceneFiles::UseCache(const std::filesystem::path& folder) {
    AssetCache::KeptFolder() = folder;
}

bool SceneFiles::Load(const std::string& sceneName) {
    std::shared_ptr<const PreparedFile> scene = PreparedScene(sceneName);
    if (!scene) return false;
    std::vector<std::string> errors;
    ObjectBuilder(*scene, errors).Build(nullptr, true);
    for (const std::string& error : errors) Log::Error(error);
    // One build error is enough to report failure; what Build did is not undone here.
    return errors.empty();
}

}  // namespace engine
