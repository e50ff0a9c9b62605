#include "engine/assets/SceneFiles.h"

#include <system_error>

#include "AssetCache.h"
#include "CompiledCache.h"
#include "ContentCompiler.h"
#include "ContentError.h"
#include "ObjectBuilder.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

std::filesystem::path& CacheFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Taken once until the content is forgotten (Assets::ClearCache): every scene of a run shares it.
uint64_t CacheKey() {
    if (CacheFolder().empty()) return 0;
    uint64_t& key = AssetCache::ContentKey();
    if (key == 0) key = CompiledCache::KeyOf(Assets::Root());
    return key;
}

// A kept entry is used only when it names the file as this run would (messages stay the same).
std::shared_ptr<const PreparedFile> CachedScene(const std::string& sceneName, const std::string& display, uint64_t key) {
    std::shared_ptr<PreparedFile> cached = CompiledCache::Load(CacheFolder(), sceneName, key);
    if (cached && cached->displayName != display) return nullptr;
    return cached;
}

std::shared_ptr<const PreparedFile> PreparedScene(const std::string& sceneName) {
    auto& scenes = AssetCache::Scenes();
    if (auto it = scenes.find(sceneName); it != scenes.end()) return it->second;
    const std::string assetName = "scenes/" + sceneName;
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
    const uint64_t key = CacheKey();
    if (auto cached = CachedScene(sceneName, Assets::DisplayPath(file), key)) {
        scenes.emplace(sceneName, cached);
        return cached;
    }
    try {
        std::shared_ptr<const PreparedFile> prepared = ContentCompiler::CompileFile(file, ContentCompiler::Kind::Scene);
        scenes.emplace(sceneName, prepared);
        CompiledCache::Save(CacheFolder(), sceneName, *prepared, key);
        return prepared;
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

}  // namespace

void SceneFiles::Install(const std::filesystem::path& assetsDir) {
    Assets::SetRoot(assetsDir);
    UseCache({});
    Runtime::Get().SetSceneLoader([](const std::string& sceneName) { return Load(sceneName); });
}

void SceneFiles::UseCache(const std::filesystem::path& folder) {
    CacheFolder() = folder;
}

bool SceneFiles::Load(const std::string& sceneName) {
    std::shared_ptr<const PreparedFile> scene = PreparedScene(sceneName);
    if (!scene) return false;
    std::vector<std::string> errors;
    ObjectBuilder(*scene, errors).Build(nullptr, true);
    for (const std::string& error : errors) Log::Error(error);
    return errors.empty();
}

}  // namespace engine
