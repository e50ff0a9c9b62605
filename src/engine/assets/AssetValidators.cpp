/*
 * Maps a content file's relative path to its own validator; CheckFile asks here first and falls
 * back to the general checks on null.
 */
#include "engine/assets/AssetValidators.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, AssetValidators::Validator, std::less<>>& Table() {
    static std::map<std::string, AssetValidators::Validator, std::less<>> table;
    return table;
}
}  // namespace

void AssetValidators::Register(std::string relativePath, Validator validator) {
    // Registering a path a second time replaces its earlier validator.
    Table()[std::move(relativePath)] = std::move(validator);
}

const AssetValidators::Validator* AssetValidators::Find(std::string_view relativePath) {
    auto it = Table().find(relativePath);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace engine
