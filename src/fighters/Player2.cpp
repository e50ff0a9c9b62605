#include "fighters/Player2.h"

#include "engine/core/GameObject.h"
#include "engine/assets/ComponentRegistry.h"
#include "fighters/FighterRegistration.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<Player2> kPlayer2("Player2", [](auto& f) {
    DescribePlayerFields<Player2>(f);
    f.Field("weaponsToActive", &Player2::weaponsToActive);
});

}  // namespace

void Player2::Start() {
    Invoke([this] { ActivateWeapons(); }, 0.2f);
}

void Player2::ActivateWeapons() {
    for (auto& weapon : weaponsToActive)
        if (engine::GameObject* object = weapon.Get()) object->SetActive(true);
}

}  // namespace Tumblekin
