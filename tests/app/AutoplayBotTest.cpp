#include <gtest/gtest.h>

#include "app/AutoplayBot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "fighters/Player.h"
#include "weapons/Sword.h"

namespace Tumblekin {
namespace {

// The bot once let go of the stick 198 times in a run while its sword's bar was still filling:
// each of those releases did nothing, and the sword's power hit was hardly ever seen.
TEST(AutoplayBotRelease, HoldsTheStickUntilTheChargeSwordsBarIsFull) {
    engine::Runtime::Reset();
    engine::GameObject* root = engine::CreateGameObject("Player");
    Player* fighter = root->AddComponent<Player>();
    engine::GameObject* blade = engine::CreateGameObject("Sword");
    blade->transform().SetParent(&root->transform());
    Sword* sword = blade->AddComponent<Sword>();

    EXPECT_FALSE(AutoplayBot::ReleaseWorthwhile(fighter));
    for (int step = 0; step < 9; ++step) sword->ChargeStep();
    EXPECT_FALSE(AutoplayBot::ReleaseWorthwhile(fighter)) << "nine charge steps are not a full bar";
    sword->ChargeStep();
    EXPECT_TRUE(AutoplayBot::ReleaseWorthwhile(fighter));

    blade->SetActive(false);
    EXPECT_TRUE(AutoplayBot::ReleaseWorthwhile(fighter)) << "a weapon without a bar is released any time";
    EXPECT_TRUE(AutoplayBot::ReleaseWorthwhile(nullptr));
    engine::Runtime::Reset();
}

}  // namespace
}  // namespace Tumblekin
