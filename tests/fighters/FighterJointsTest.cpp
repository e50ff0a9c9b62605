// Every shipped fighter holds together in a fight: over a short match against a sword-carrying
// human fighter whose aim sweeps round, no hinge of any living fighter is pulled apart by more
// than a small share of a limb. Scripted moves (the head lift of the feet, the steering, the
// weapons' pulls) once put bodies at their targets whatever held them, and fighters came apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "FighterArena.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Jambe.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "weapons/skinad.h"

namespace Tumblekin {
namespace {

float LimbLength(const Player& fighter) {
    const engine::Rigidbody2D* thigh = fighter.Thigh1 ? fighter.Thigh1->rb.Get() : nullptr;
    const auto* box = thigh ? thigh->GetComponent<engine::BoxCollider2D>() : nullptr;
    return box ? box->size.y * std::fabs(thigh->transform().lossyScale().y) : 0.0f;
}

bool OwnBody(const Player& fighter, const engine::Rigidbody2D* body) {
    return std::any_of(fighter.AllRigidBodies.begin(), fighter.AllRigidBodies.end(),
                       [body](const auto& handle) { return handle.Get() == body; });
}

// A knocked-out opponent goes limp and leaves the count; the case is the fight itself, so the
// opponent's head takes every blow standing.
void CannotBeKnockedOut(Player& fighter) {
    for (skinad* skin : fighter.GetComponentsInChildren<skinad>(true))
        skin->ImpactPower = std::numeric_limits<float>::infinity();
}

// The widest hinge of a living fighter, as a share of its limb length.
float WidestHinge(const Player& fighter) {
    const barre* bar = fighter.healthBar.Get();
    if (!bar || bar->Hp <= 0.0f) return 0.0f;
    float widest = 0.0f;
    for (const auto& handle : fighter.AllRigidBodies) {
        const engine::Rigidbody2D* body = handle.Get();
        if (!body) continue;
        for (const auto* hinge : body->gameObject().GetComponents<engine::HingeJoint2D>())
            if (hinge->IsInWorld() && OwnBody(fighter, hinge->connectedBody.Get()))
                widest = std::max(widest, hinge->anchorSeparation());
    }
    return widest / LimbLength(fighter);
}

struct Bout {
    const char* human;
    const char* opponent;
};

class FighterJointsTest : public ::testing::TestWithParam<Bout> {};

TEST_P(FighterJointsTest, NoHingeOpensInAShortMatch) {
    const Bout bout = GetParam();
    FighterArena world(3);
    Player* human = world.SpawnHuman(bout.human, -2.0f);
    Player* opponent = world.SpawnOpponent(bout.opponent, 2.0f);
    ASSERT_TRUE(human && opponent);
    ASSERT_GT(LimbLength(*human), 0.0f);
    ASSERT_GT(LimbLength(*opponent), 0.0f);
    CannotBeKnockedOut(*opponent);
    world.StartMatch();
    // Towards the opponent, up, round the back, down and let go: walking, the jump and shield
    // charges, swings and specials all pull on the figure.
    const engine::Vec2 aims[] = {{0.25f, 0.0f}, {0.1f, 0.23f}, {-0.25f, 0.05f}, {0.0f, -0.25f}, {0.0f, 0.0f},
                                 {0.18f, -0.18f}, {0.25f, 0.1f}, {0.0f, 0.0f}};
    std::vector<float> widest;
    for (int step = 0; step < 800; ++step) {
        world.Aim(aims[(step / 50) % std::size(aims)]);
        world.Steps(1);
        widest.push_back(std::max(WidestHinge(*human), WidestHinge(*opponent)));
    }
    std::sort(widest.begin(), widest.end());
    const float median = widest[widest.size() / 2];
    const float mostSteps = widest[widest.size() * 9 / 10];
    const std::string where = std::string(bout.human) + " against " + bout.opponent;
    EXPECT_LT(median, 0.05f) << where;
    EXPECT_LT(mostSteps, 0.25f) << where << " (worst " << widest.back() << ")";
    // A boss several times heavier than the human fighter holds together as well as anyone, and
    // the shield bubble (raised by the held-down aim here, and by the bosses' own shields) opens
    // round the opponent's limbs without prying them from their joints.
    EXPECT_LT(widest.back(), 0.5f) << where;
}

INSTANTIATE_TEST_SUITE_P(
    EveryTemplate, FighterJointsTest,
    ::testing::Values(Bout{"Stickman", "Enemy"}, Bout{"Robot", "EnemySkins"}, Bout{"Ninja", "BossGiant"},
                      Bout{"Stickman", "BossSkeleton"}, Bout{"Stickman", "BossKnight"}, Bout{"Stickman", "BossBrute"},
                      Bout{"Stickman", "survival/Zombie"}, Bout{"Stickman", "survival/ZombieRunner"},
                      Bout{"Stickman", "survival/GuardCircle"}, Bout{"Stickman", "survival/GuardSquare"},
                      Bout{"Stickman", "survival/GuardTriangle"}, Bout{"Stickman", "survival/SprunkiBlue"},
                      Bout{"Stickman", "survival/SprunkiGreen"}, Bout{"Stickman", "survival/SprunkiOrange"},
                      Bout{"Stickman", "survival/SprunkiPurple"}),
    [](const ::testing::TestParamInfo<Bout>& info) {
        std::string name = std::string(info.param.human) + "_vs_" + info.param.opponent;
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    });

}  // namespace
}  // namespace Tumblekin
