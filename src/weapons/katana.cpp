#include "weapons/katana.h"

#include "weapons/MeleeSpecials.h"

namespace Tumblekin {

engine::Color katana::ReadyColour() const { return isBlue ? engine::Color{0, 1, 1, 1} : engine::Color{1, 0, 0, 1}; }

void katana::PerformSpecial() {
    MeleeSpecials::Show(fire, true);
    FireCooldown = kFireSteps;
    maniment *= kFireStrength;
    MeleeSpecials::Paint(symboleUlt.Get(), {1, 1, 1, 0.3f});
}

// The fire burns out in the step the counter goes from 3 to 2.
void katana::ExtraCounters() {
    if (FireCooldown <= 0) return;
    FireCooldown -= 1;
    if (FireCooldown != 2) return;
    MeleeSpecials::Paint(symboleUlt.Get(), engine::Color::White());
    maniment /= kFireStrength;
    MeleeSpecials::Show(fire, false);
}

}  // namespace Tumblekin
