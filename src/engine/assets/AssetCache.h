#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "PreparedFile.h"
#include "engine/assets/Template.h"

namespace engine {

// Prepared templates and scenes by asset name, so each file is read once per run
// (the main scene is rebuilt at every match start).
class AssetCache {
public:
    static std::map<std::string, std::shared_ptr<Template>, std::less<>>& Templates();
    static std::map<std::string, std::shared_ptr<const PreparedFile>, std::less<>>& Scenes();
    // The key of the content on disk for kept scenes (0: not taken yet).
    static uint64_t& ContentKey();
    static void Clear();
};

}  // namespace engine
