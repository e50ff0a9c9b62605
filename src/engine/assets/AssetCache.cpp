#include "AssetCache.h"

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

void AssetCache::Clear() {
    // A template whose fields name itself (or a template naming it back) holds itself
    // through its prepared data; dropping the data breaks that cycle.
    for (auto& [name, loaded] : Templates()) loaded->Forget();
    Templates().clear();
    Scenes().clear();
    ContentKey() = 0;
}

}  // namespace engine
