#pragma once

#include <string_view>

namespace engine {

// The fixed back-to-front order of world drawing. Content files name the layer
// ("sortingLayer": "Fighters"); inside one layer sortingOrder decides, then
// depth (the larger z is farther away and drawn first).
enum class SortingLayer { Background, Default, Fighters, Weapons, Effects, Foreground };

inline constexpr int kSortingLayerCount = 6;
const char* SortingLayerName(SortingLayer layer);
// False when the name is not one of the layers above.
bool SortingLayerFromName(std::string_view name, SortingLayer& layer);

}  // namespace engine
