#include "app/TournamentBout.h"

#include <ostream>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Prefs.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"
#include "fighters/barre.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"
#include "state/CustomConstants.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

// The arena builds its fighters a frame or two after the mode's scene load.
constexpr int kArenaFrames = 600;
constexpr int kUnlockEverything = 40;

Player* Opponent(GameBegin& arena) {
    for (auto& enemy : arena.activeStickmanEnemies)
        if (Player* fighter = enemy.Get()) return fighter;
    return nullptr;
}

engine::Transform* TorsoOf(Player* fighter) {
    engine::Rigidbody2D* torso = fighter ? fighter->Torso2.Get() : nullptr;
    return torso ? &torso->transform() : nullptr;
}

}  // namespace

TournamentBout::TournamentBout(int firstWeapon, int secondWeapon, std::ostream& out)
    : firstWeapon_(firstWeapon), secondWeapon_(secondWeapon), out_(out) {}

TournamentBout::~TournamentBout() { engine::Runtime::Get().RemoveSystem(this); }

// The mode's start reloads the main scene, which reads the saved game again: the weapons and an
// unlocked level go in through the store.
void TournamentBout::Start() {
    engine::Runtime::Get().AddSystem(this);
    CustomConstants::playerLevel = kUnlockEverything;
    CustomConstants::weaponB = firstWeapon_;
    CustomConstants::weaponR = secondWeapon_;
}

void TournamentBout::EndFrame() {
    if (finished_) return;
    CustomGameManager* manager = CustomGameManager::Existing();
    GameBegin* arena = GameBegin::instance.Get();
    switch (phase_) {
        case Phase::Menu:
            // The menu settles for a frame first, as it would before a player's tap.
            if (manager && ++framesWaited_ > 1) {
                framesWaited_ = 0;
                phase_ = Phase::Arena;
                manager->StartGameTwoPlayers();
            } else if (framesWaited_ > kArenaFrames) {
                Report("none");
            }
            break;
        case Phase::Arena:
            ++framesWaited_;
            if (manager && arena && arena->Player1 && Opponent(*arena) && framesWaited_ > 2) {
                ReleaseFighters();
            } else if (framesWaited_ > kArenaFrames) {
                Report("none");
            }
            break;
        case Phase::Fighting:
            if (manager && manager->isGameOver) {
                Player* first = arena ? arena->Player1.Get() : nullptr;
                const bool firstStands = first && first->healthBar && first->healthBar->Hp > 0.0f;
                Report(firstStands ? "first" : "second");
            } else if (engine::Time::time() - fightStart_ > kDrawSeconds) {
                Report("draw");
            }
            break;
        case Phase::Done: break;
    }
}

void TournamentBout::ReleaseFighters() {
    GameBegin* arena = GameBegin::instance.Get();
    Player* first = arena->Player1.Get();
    Player* second = Opponent(*arena);
    if (PlayerDirection* steering = first->playerDirection.Get())
        steering->TakeComputerControl(TorsoOf(second), kComputerLevel);
    if (CustomGameManager* manager = CustomGameManager::Existing()) manager->StartGamePlay();
    fightStart_ = engine::Time::time();
    phase_ = Phase::Fighting;
}

void TournamentBout::Report(const char* winner) {
    GameBegin* arena = GameBegin::instance.Get();
    Player* first = arena ? arena->Player1.Get() : nullptr;
    Player* second = arena ? Opponent(*arena) : nullptr;
    auto hp = [](Player* fighter) { return fighter && fighter->healthBar ? fighter->healthBar->Hp : 0.0f; };
    const double seconds = phase_ == Phase::Fighting ? engine::Time::time() - fightStart_ : 0.0;
    out_ << BoutLine(firstWeapon_, secondWeapon_, winner, seconds, hp(first), hp(second)) << std::endl;
    phase_ = Phase::Done;
    finished_ = true;
}

std::string TournamentBout::BoutLine(int firstWeapon, int secondWeapon, const char* winner, double seconds,
                                     float firstHp, float secondHp) {
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(3);
    line << "{\"weapons\":[" << firstWeapon << "," << secondWeapon << "],\"winner\":\"" << winner
         << "\",\"game_seconds\":" << seconds << ",\"hp\":[" << firstHp << "," << secondHp << "]}";
    return line.str();
}

}  // namespace Tumblekin
