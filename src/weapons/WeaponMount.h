#pragma once

namespace engine {
class GameObject;
}

namespace Tumblekin {

class Player;

// Joints a weapon to its fighter: to `Foot1` for a foot-worn weapon, to `Hand1` otherwise. The
// weapon is first moved so that its joint's anchor sits at the end of that limb, so one weapon
// template fits fighters of every size.
class WeaponMount {
public:
    // False when the weapon has no joint.
    static bool Attach(engine::GameObject& weapon, Player& fighter);
    static bool IsFootWorn(const engine::GameObject& weapon);
};

}  // namespace Tumblekin
