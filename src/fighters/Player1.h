#pragma once

#include <memory>
#include <vector>

#include "fighters/Player.h"

namespace engine {
class Template;
}

namespace Tumblekin {

// A fighter template whose weapon is copied in when it starts: the human's fighter, and the
// computer fighters made from the same template.
class Player1 : public Player {
public:
    const char* TypeName() const override { return "Player1"; }

    // Weapon templates by weapon number: entry 0 is weapon 1; number 0 means a random one.
    std::vector<std::shared_ptr<engine::Template>> Weapons;       // weapon numbers 1 to 30
    // Weapon templates beyond the shop's: entry 0 is weapon 31.
    std::vector<std::shared_ptr<engine::Template>> ExtraWeapons;  // weapon numbers 31 and above

    void Start() override;

private:
    int ValidWeaponNumber(int number) const;
    void EquipWeapon(const std::shared_ptr<engine::Template>& weapon);
};

}  // namespace Tumblekin
