/*
 * Resolves a layer's name on every read, keeping no number from earlier.
 */
#include "state/LayerByName.h"

#include "engine/physics/Physics2D.h"

namespace Tumblekin {

const LayerByName LayerByName::kSideOneBody{"Player1Body", 8};
const LayerByName LayerByName::kSideTwoBody{"Player2Body", 11};
const LayerByName LayerByName::kSideOneWeapon{"Player1Weapon", 9};
const LayerByName LayerByName::kSideTwoWeapon{"Player2Weapon", 12};

int LayerByName::Get() const {
    const int layer = engine::Physics2D::NameToLayer(name_);
    // Zero counts as found; only a negative result picks the fallback, such as 8 for Player1Body.
    return layer >= 0 ? layer : fallback_;
}

}  // namespace Tumblekin
