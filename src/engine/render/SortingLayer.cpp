/*
 * Converts sorting layers to names and back through one table, where a name's position is its enum
 * value, so the order must match the enum. Static initialisation registers the same pairs.
 */
#include "engine/render/SortingLayer.h"

#include <array>

#include "engine/assets/ComponentRegistry.h"

namespace engine {

namespace {
constexpr std::array<const char*, kSortingLayerCount> kNames = {"Background", "Default", "Fighters",
                                                               "Weapons",    "Effects", "Foreground"};

const bool kRegistered = [] {
    std::vector<std::pair<std::string, int>> values;
    for (int i = 0; i < kSortingLayerCount; ++i) values.emplace_back(kNames[static_cast<size_t>(i)], i);
    RegisterEnum<SortingLayer>("SortingLayer", std::move(values));
    return true;
}();
}  // namespace

const char* SortingLayerName(SortingLayer layer) {
    int index = static_cast<int>(layer);
    return index >= 0 && index < kSortingLayerCount ? kNames[static_cast<size_t>(index)] : "Default";
}

// Matching is exact, including case. On failure `layer` keeps its old value, so callers must check
// the result.
bool SortingLayerFromName(std::string_view name, SortingLayer& layer) {
    for (int i = 0; i < kSortingLayerCount; ++i) {
        if (name == kNames[static_cast<size_t>(i)]) {
            layer = static_cast<SortingLayer>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
