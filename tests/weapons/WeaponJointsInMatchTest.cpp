// The weapons whose specials pull hardest on their own fighter (the light saber's double blade
// with its wider hinge limits and its push along the last aim, the knife's teleport, the hammer's
// spin, the yoyo pinned in the air, the scythe's long hooked blade with its ghost and pulling
// field, the ice-cream mountain swelling out of the ground) in a real one-against-one match: the saved
// weapon in the human's hand, the match's aim stick swept round and let go again and again so
// the special fires many times. No hinge of either fighter may open by a limb's length.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../match/MatchSceneFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Jambe.h"
#include "fighters/RightJoystick.h"

namespace Tumblekin {
namespace {

struct HeldWeapon {
    const char* name;
    int number;
};

class WeaponJointsInMatch : public MatchScene, public ::testing::WithParamInterface<HeldWeapon> {
public:
    static constexpr float kLongHealth = 50.0f;

    void StartWith(int weaponNumber) {
        Store(StoreKeys::WeaponPlayer, weaponNumber);
        Boot();
        StartMatch(&CustomGameManager::StartGameTwoPlayers);
        Manager()->StartGamePlay();
        for (Player* fighter : Fighters())
            if (barre* bar = fighter->healthBar.Get()) bar->Hp = kLongHealth;  // the fight must not end
    }

    static std::vector<Player*> Fighters() {
        std::vector<Player*> fighters;
        if (Player* human = Arena()->Player1.Get()) fighters.push_back(human);
        for (auto& enemy : Arena()->activeStickmanEnemies)
            if (Player* fighter = enemy.Get()) fighters.push_back(fighter);
        return fighters;
    }

    static float LimbLength(const Player& fighter) {
        const engine::Rigidbody2D* thigh = fighter.Thigh1 ? fighter.Thigh1->rb.Get() : nullptr;
        const auto* box = thigh ? thigh->GetComponent<engine::BoxCollider2D>() : nullptr;
        return box ? box->size.y * std::fabs(thigh->transform().lossyScale().y) : 1.0f;
    }

    static bool OwnBody(const Player& fighter, const engine::Rigidbody2D* body) {
        return std::any_of(fighter.AllRigidBodies.begin(), fighter.AllRigidBodies.end(),
                           [body](const auto& handle) { return handle.Get() == body; });
    }

    // The widest hinge of any fighter in the match, as a share of that fighter's limb, and where.
    static float WidestHinge(std::string& where) {
        float widest = 0.0f;
        for (Player* fighter : Fighters()) {
            const float limb = LimbLength(*fighter);
            for (const auto& handle : fighter->AllRigidBodies) {
                const engine::Rigidbody2D* body = handle.Get();
                if (!body) continue;
                for (const auto* hinge : body->gameObject().GetComponents<engine::HingeJoint2D>()) {
                    if (!hinge->IsInWorld() || !OwnBody(*fighter, hinge->connectedBody.Get())) continue;
                    const float share = hinge->anchorSeparation() / limb;
                    if (share > widest) {
                        widest = share;
                        where = fighter->gameObject().name + "/" + body->gameObject().name;
                    }
                }
            }
        }
        return widest;
    }
};

TEST_P(WeaponJointsInMatch, FightersStayWholeThroughManySpecials) {
    StartWith(GetParam().number);
    RightJoystick* stick = Manager()->rightJoystick.Get();
    ASSERT_NE(stick, nullptr);
    // Each round: the stick held along one aim long enough to arm, then let go (the special
    // fires); the aims go round so spins, throws and dashes leave in every direction.
    const engine::Vec2 aims[] = {{1.0f, 0.2f}, {0.3f, 1.0f}, {-1.0f, 0.3f}, {0.2f, -1.0f},
                                 {1.0f, -0.6f}, {-0.6f, 1.0f}, {-1.0f, -0.4f}, {0.8f, 0.8f}};
    float widest = 0.0f;
    std::string where;
    for (int round = 0; round < 16; ++round) {
        const engine::Vec2 held = aims[round % std::size(aims)].Normalized() * RightJoystick::kMaxInput;
        for (int frame = 0; frame < 150; ++frame) {
            stick->inputVector = {held.x, held.y, 0.0f};
            stick->IsTouching = true;
            Frames(1);
            std::string at;
            if (const float now = WidestHinge(at); now > widest) widest = now, where = at;
        }
        stick->inputVector = {};
        stick->IsTouching = false;
        for (int frame = 0; frame < 30; ++frame) {
            Frames(1);
            std::string at;
            if (const float now = WidestHinge(at); now > widest) widest = now, where = at;
        }
    }
    EXPECT_LT(widest, 1.0f) << GetParam().name << ": " << where;
}

INSTANTIATE_TEST_SUITE_P(HardPullingSpecials, WeaponJointsInMatch,
                         ::testing::Values(HeldWeapon{"LightSaber", 25}, HeldWeapon{"Knife", 6},
                                           HeldWeapon{"Hammer", 2}, HeldWeapon{"Yoyo", 12},
                                           HeldWeapon{"Scythe", 17}, HeldWeapon{"IceCream", 10}),
                         [](const ::testing::TestParamInfo<HeldWeapon>& info) { return info.param.name; });

}  // namespace
}  // namespace Tumblekin
