#pragma once

#include <string>
#include <vector>

#include "engine/assets/ComponentPlacement.h"

namespace Tumblekin {

// What --check-assets needs to know about the game beyond its content files: where the game
// starts, which scenes and templates code opens by name, and which component types code adds
// by itself. Every other registered component type must be placed by content the game uses.
class GameContentRules {
public:
    // startScenes: the game's own first scene, and the one --scene names when given.
    static engine::PlacementRules Placement(std::vector<std::string> startScenes);
};

}  // namespace Tumblekin
