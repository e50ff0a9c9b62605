#pragma once

#include <cstdint>
#include <filesystem>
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
    // The key of the content on disk for kept scenes and templates (0: not taken yet).
    static uint64_t& ContentKey();
    // Where prepared scenes and templates are kept between runs (empty: nothing is kept).
    static std::filesystem::path& KeptFolder();
    // ContentKey, taken the first time it is needed; 0 while nothing is kept.
    static uint64_t KeptKey();
    // A kept entry for the asset, when it names its file as this run would (messages stay the same).
    static std::shared_ptr<const PreparedFile> Kept(const std::string& name, const std::string& displayName);
    static void Keep(const std::string& name, const PreparedFile& prepared);
    static void Clear();
};

}  // namespace engine
