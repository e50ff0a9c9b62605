/*
 * Plays a survival run in steps of one second and prints the player's health, the number of
 * attackers and the torso position after each. It expects nothing of the values and stops at game
 * over or after 60 steps.
 */
#include "match/MatchSceneFixture.h"
#include "match/SurvivalAttacker.h"
#include <cstdio>
namespace Tumblekin {
namespace {
class Probe : public MatchScene {};
TEST_F(Probe, HowThePlayerFalls) {
    Store(StoreKeys::PlayerLevel, 8);
    Boot();
    StartMatch(&CustomGameManager::StartSurvival);
    Manager()->StartGamePlay();
    for (int s = 0; s < 60 && !Manager()->isGameOver; ++s) {
        Seconds(1.0);
        auto attackers = engine::FindObjectsOfType<SurvivalAttacker>();
        auto* p = Arena()->Player1.Get();
        std::printf("t=%d hp=%.3f attackers=%zu px=%.1f py=%.1f\n", s, p ? p->healthBar->Hp : -1.f, attackers.size(),
                    p && p->Torso2 ? p->Torso2->transform().position().x : 0.f, p && p->Torso2 ? p->Torso2->transform().position().y : 0.f);
    }
}
}  // namespace
}  // namespace Tumblekin
