#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Tumblekin {

// A fighter half-seen and passing through everything: its sprites fade and its parts move to the
// pass-through layer, which touches no fighter. The bow, the scythe and the shuriken each own one.
//
// Leaving gives every sprite and object back what it had when the ghost began. Not every sprite
// below a fighter is a body part: the block bubble stops blades on its own shield layer and is
// drawn see-through, and the scythe's field pulls on its own layer. Putting those on the body
// layer at full colour turned the bubble into a solid, opaque disc that clamped the other
// fighter's limbs and carried them off.
class GhostMode {
public:
    // The layer that touches no fighter.
    static constexpr int kPassThroughLayer = 20;
    // How see-through a ghost is (sprite alpha).
    static inline const Tuned<float> kGhostAlpha{"weapons", "GhostMode", "ghostAlpha", 0.35f};

    // Every sprite below `fighter`: alpha and layer 20. `skipWeapons` leaves objects tagged "arme".
    // Entering again while a ghost keeps the colours and layers of before the first entry.
    void Enter(engine::GameObject& fighter, float alpha = kGhostAlpha, bool skipWeapons = false);
    // Back to the colours and layers of before the ghost; nothing to do when not a ghost.
    void Leave();
    bool IsGhost() const { return ghost_; }

private:
    struct FadedSprite {
        // A sprite the ghost faded.
        engine::Handle<engine::SpriteRenderer> sprite;
        // Its alpha before the ghost, given back on leaving (0 to 1).
        float alpha;
    };
    struct MovedObject {
        // An object the ghost moved to the pass-through layer.
        engine::Handle<engine::GameObject> object;
        // Its layer before the ghost, given back on leaving.
        int layer;
    };
    bool ghost_ = false;
    std::vector<FadedSprite> sprites_;
    std::vector<MovedObject> objects_;
};

}  // namespace Tumblekin
