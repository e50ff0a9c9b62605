/*
 * Holds the run's prepared templates and scenes in function-local statics, and passes prepared
 * files to CompiledCache to be kept between runs. Kept and Keep both go through KeptKey, which
 * hashes the content folder once and reuses the result until Clear resets it.
 */
#include "AssetCache.h"

#include "CompiledCache.h"
#include "engine/assets/Assets.h"

namespace engine {

std::map<std::string, std::shared_ptr<Template>, std::less<>>& AssetCache::Templates() {
    static std::map<std::string, std::shared_ptr<Template>, std::less<>> templates;
    return templates;
}

std::map<std::string, std::shared_ptr<const PreparedFile>, std::less<>>& AssetCache::Scenes() {
    static std::map<std::string, std::shared_ptr<const PreparedFile>, std::less<>> scenes;
    return scenes;
}

uint64_t& AssetCache::ContentKey() {
    static uint64_t key = 0;
    return key;
}

std::filesystem::path& AssetCache::KeptFolder() {
    static std::filesystem::path folder;
    return folder;
}

uint64_t AssetCache::KeptKey() {
    if (KeptFolder().empty()) return 0;
    uint64_t& key = ContentKey();
    // KeyOf gives 0 when the content cannot be read; nothing is then loaded or saved, and the next
    // call tries again.
    if (key == 0) key = CompiledCache::KeyOf(Assets::Root());
    return key;
}

std::shared_ptr<const PreparedFile> AssetCache::Kept(const std::string& name, const std::string& displayName) {
    const uint64_t key = KeptKey();
    if (key == 0) return nullptr;
    std::shared_ptr<PreparedFile> kept = CompiledCache::Load(KeptFolder(), name, key);
    // Display names depend on the working folder, so an entry written by a run started elsewhere
    // is passed over.
    if (kept && kept->displayName != displayName) return nullptr;
    return kept;
}

void AssetCache::Keep(const std::string& name, const PreparedFile& prepared) {
    if (const uint64_t key = KeptKey(); key != 0) CompiledCache::Save(KeptFolder(), name, prepared, key);
}

void AssetCache::Clear() {
    // A template whose fields name itself (or a template naming it back) holds itself
    // through its prepared data; dropping the data breaks that cycle.
    for (auto& [name, loaded] : Templates()) loaded->Forget();
    Templates().clear();
    Scenes().clear();
    ContentKey() = 0;
}

}  // namespace engine
