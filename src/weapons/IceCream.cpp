/*
 * Launches a cone, taken from the effects registry when that has one, turned by 180 degrees and
 * pushed downwards as the special.
 */
#include "weapons/IceCream.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/CustomEffectsManager.h"

namespace Tumblekin {

void IceCream::TakeRegistryEffects() {
    if (CustomEffectsManager* registry = CustomEffectsManager::instance.Get(); registry && registry->IcecreamMountain)
        Montagne = registry->IcecreamMountain;
}

void IceCream::Start() {
    RangedWeapon::Start();
    MakeSibling(Montagne.Get());
}

// Cyan for the blue side, red for the other; PerformSpecial paints the symbol white again.
engine::Color IceCream::ReadyColour() const { return isBlue ? engine::Color{0, 1, 1, 1} : engine::Color{1, 0, 0, 1}; }

void IceCream::PerformSpecial() {
    Launch(Montagne.Get(), transform(), {0.0f, -30.0f}, 180.0f);
    if (engine::SpriteRenderer* symbol = symboleUlt.Get()) symbol->color = engine::Color::White();
}

}  // namespace Tumblekin
