#pragma once

#include "state/Tuned.h"
namespace engine {
class GameObject;
}

namespace Tumblekin {

// A fighter half-seen and passing through everything: its sprites fade and its parts move to the
// pass-through layer, which touches no fighter. The bow, the scythe and the shuriken use it.
class GhostMode {
public:
    // The layer that touches no fighter.
    static constexpr int kPassThroughLayer = 20;
    // How see-through a ghost is (sprite alpha).
    static inline const Tuned<float> kGhostAlpha{"weapons", "GhostMode", "ghostAlpha", 0.35f};

    // Every sprite below `fighter`: alpha and layer 20. `skipWeapons` leaves objects tagged "arme".
    static void Enter(engine::GameObject& fighter, float alpha = kGhostAlpha, bool skipWeapons = false);
    // Back to alpha 1 and the side's body layer (8 on side 1, 11 on side 2).
    static void Leave(engine::GameObject& fighter, bool sideTwo, bool skipWeapons = false);
};

}  // namespace Tumblekin
