#include "fighters/Player1.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Pied.h"
#include "match/CustomGameManager.h"
#include "shop/CustomBuyMenu.h"
#include "state/CustomConstants.h"
#include "weapons/SkinBleu.h"
#include "weapons/WeaponMount.h"

namespace Tumblekin {
namespace {

const std::shared_ptr<engine::Template>* Entry(const std::vector<std::shared_ptr<engine::Template>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) return nullptr;
    return &list[static_cast<size_t>(index)];
}

}  // namespace

namespace {
// The shop's dice shows while the random weapon is the player's choice.
CustomBuyMenu* Shop(CustomGameManager* manager) {
    engine::GameObject* shop = manager ? manager->customBuyMenu.Get() : nullptr;
    return shop ? shop->GetComponent<CustomBuyMenu>() : nullptr;
}
}  // namespace

// The weapon follows the saved weapon number of the player.
void Player1::Start() {
    SkinBleu::ShowChosen(CustomConstants::AccesorieB);
    const int number = ValidWeaponNumber(CustomConstants::weaponB);
    CustomGameManager* manager = CustomGameManager::Existing();
    if (number >= 31) {
        if (auto* weapon = Entry(ExtraWeapons, number - 31)) EquipWeapon(*weapon);
        if (CustomBuyMenu* shop = Shop(manager)) shop->HideRandomDice();
        return;
    }
    if (manager && manager->currentGameMode == Constants::MainMenu && number == 0) {
        engine::Log::Info("Random Weapon Selected");
        if (CustomBuyMenu* shop = Shop(manager)) shop->RestartRandomDice();
        return;
    }
    if (CustomBuyMenu* shop = Shop(manager)) shop->HideRandomDice();
    const int index = number != 0 ? number - 1 : engine::Random::Range(1, 30);
    if (auto* weapon = Entry(Weapons, index)) EquipWeapon(*weapon);
}

// 0 is the random weapon, 1 .. Weapons the shop's weapons, 31 and on the extra weapons. An edited
// save with any other number would leave the player unarmed: the first weapon is used instead.
int Player1::ValidWeaponNumber(int number) const {
    const bool known = number == 0 || (number >= 31 ? Entry(ExtraWeapons, number - 31) != nullptr
                                                    : number > 0 && Entry(Weapons, number - 1) != nullptr);
    if (known) return number;
    engine::Log::Warning("Player1: the saved weapon " + std::to_string(number) + " is not one of the " +
                         std::to_string(Weapons.size()) + " + " + std::to_string(ExtraWeapons.size()) +
                         " weapons; the first weapon is used");
    return 1;
}

// The weapon is part of the fighter: it goes when the fighter goes, also where the fighter hangs
// below an object that outlives it (the shop's preview below the game manager).
void Player1::EquipWeapon(const std::shared_ptr<engine::Template>& weapon) {
    engine::GameObject* copy = engine::Instantiate(*weapon, &transform());
    if (copy) WeaponMount::Attach(*copy, *this);
}

}  // namespace Tumblekin
