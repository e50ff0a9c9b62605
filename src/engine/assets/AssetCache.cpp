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

void AssetCache::Clear() {
    Templates().clear();
    Scenes().clear();
}

}  // namespace engine
