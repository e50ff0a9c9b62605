/*
 * Checks the functions that turn a weapon's power number into a colour, against a table of
 * expected results. They are static members, so they fit a plain function pointer and need no
 * weapon object, no world and no fixture. A new power or a changed colour needs a matching row in
 * the table.
 */
#include <gtest/gtest.h>

#include "weapons/Baguette.h"
#include "weapons/Guitarre.h"
#include "weapons/InfinityGauntlet.h"
#include "weapons/IronHand.h"

namespace Tumblekin {
namespace {

using ColourOf = engine::Color (*)(int);

// Holding the function in the row lets one loop cover several weapons. The power is a plain int so
// that numbers outside a weapon's range can be listed too: -1 must give Baguette's last colour,
// not its first, which rules out simple clamping.
struct PowerColourCase {
    const char* weapon;
    ColourOf colourOf;
    int power;
    engine::Color expected;
};

constexpr engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kMagenta{1, 0, 1, 1}, kCyan{0, 1, 1, 1},
    kYellow{1, 1, 0, 1}, kOrange{1, 0.5f, 0, 1};

// The colour tells the player which special a weapon drew; the three-power weapons share theirs.
// A number the weapon never draws shows the last colour rather than nothing.
const PowerColourCase kCases[] = {
    {"Baguette", &Baguette::PowerColour, Baguette::kAttack, kRed},
    {"Baguette", &Baguette::PowerColour, Baguette::kBox, kGreen},
    {"Baguette", &Baguette::PowerColour, 2, kMagenta},
    {"Baguette", &Baguette::PowerColour, -1, kMagenta},
    {"Guitarre", &Guitarre::PowerColour, Guitarre::kAttack, kRed},
    {"Guitarre", &Guitarre::PowerColour, Guitarre::kRise, kGreen},
    {"Guitarre", &Guitarre::PowerColour, Guitarre::kStagnate, kMagenta},
    {"IronHand", &IronHand::PowerColour, IronHand::kFlameThrower, kRed},
    {"IronHand", &IronHand::PowerColour, IronHand::kFlight, kGreen},
    {"IronHand", &IronHand::PowerColour, IronHand::kLaser, kMagenta},
    {"IronHand", &IronHand::PowerColour, 7, kMagenta},
    {"InfinityGauntlet", &InfinityGauntlet::PowerColour, InfinityGauntlet::kProtection, kRed},
    {"InfinityGauntlet", &InfinityGauntlet::PowerColour, InfinityGauntlet::kBlackHole, kCyan},
    {"InfinityGauntlet", &InfinityGauntlet::PowerColour, InfinityGauntlet::kMeteorShower, kMagenta},
    {"InfinityGauntlet", &InfinityGauntlet::PowerColour, InfinityGauntlet::kTimeStop, kGreen},
    {"InfinityGauntlet", &InfinityGauntlet::PowerColour, InfinityGauntlet::kConfusion, kYellow},
    {"InfinityGauntlet", &InfinityGauntlet::PowerColour, InfinityGauntlet::kRay, kOrange},
    {"InfinityGauntlet", &InfinityGauntlet::PowerColour, -3, kOrange},
};

TEST(PowerColours, EachWeaponShowsThePowerItDrewInItsOwnColour) {
    for (const PowerColourCase& c : kCases) {
        const engine::Color shown = c.colourOf(c.power);
        // No tolerance is needed, as 0, 0.5 and 1 are exact in a float. The message spells out the
        // components so that a failing row can be read without a debugger.
        EXPECT_EQ(shown, c.expected) << c.weapon << " power " << c.power << " shows (" << shown.r << ", " << shown.g
                                     << ", " << shown.b << ")";
    }
}

}  // namespace
}  // namespace Tumblekin
