#include "fighters/Player1.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/FighterRegistration.h"
#include "fighters/Pied.h"
#include "match/CustomGameManager.h"
#include "state/CustomConstants.h"
#include "weapons/SkinBleu.h"
#include "weapons/WeaponMount.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<Player1> kPlayer1("Player1", [](auto& f) {
    DescribePlayerFields<Player1>(f);
    f.Field("Weapons", &Player1::Weapons).Field("ExtraWeapons", &Player1::ExtraWeapons);
});

const std::shared_ptr<engine::Template>* Entry(const std::vector<std::shared_ptr<engine::Template>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) return nullptr;
    return &list[static_cast<size_t>(index)];
}

}  // namespace

// The weapon follows the saved weapon number of the player. TODO(shop): restarting the shop's
// random-dice indicator belongs to the buy menu; it hooks in here.
void Player1::Start() {
    SkinBleu::ShowChosen(CustomConstants::AccesorieB);
    const int number = CustomConstants::weaponB;
    if (number >= 31) {
        if (auto* weapon = Entry(ExtraWeapons, number - 31)) EquipWeapon(*weapon);
        return;
    }
    CustomGameManager* manager = CustomGameManager::Existing();
    if (manager && manager->currentGameMode == Constants::MainMenu && number == 0) {
        engine::Log::Info("Random Weapon Selected");
        return;
    }
    const int index = number != 0 ? number - 1 : engine::Random::Range(1, 30);
    if (auto* weapon = Entry(Weapons, index)) EquipWeapon(*weapon);
}

void Player1::EquipWeapon(const std::shared_ptr<engine::Template>& weapon) {
    engine::GameObject* copy = engine::Instantiate(*weapon, transform().root());
    if (copy) WeaponMount::Attach(*copy, *this);
}

}  // namespace Tumblekin
