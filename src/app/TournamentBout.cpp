/*
 * Runs one bout as a small state machine that advances at the end of each frame. Start puts the
 * level and both weapons in CustomConstants; EndFrame then starts the two-player mode, waits until
 * both fighters exist, releases them and watches for the game's end or the time limit. Every way
 * out goes through Report, which writes the result line and sets the flag that Finished returns.
 * One frame counter serves both waiting phases, while the fight itself is timed in game seconds.
 */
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
#include "weapons/skinad.h"

namespace Tumblekin {
namespace {

// The arena builds its fighters a frame or two after the mode's scene load.
constexpr int kArenaFrames = 600;
constexpr int kUnlockEverything = 40;

Player* Opponent(GameBegin& arena) {
    // Entries are handles that may no longer resolve, so the first one that still does is taken.
    for (auto& enemy : arena.activeStickmanEnemies)
        if (Player* fighter = enemy.Get()) return fighter;
    return nullptr;
}

// Gives null when the fighter or its torso is missing.
engine::Transform* TorsoOf(Player* fighter) {
    engine::Rigidbody2D* torso = fighter ? fighter->Torso2.Get() : nullptr;
    return torso ? &torso->transform() : nullptr;
}

// A knocked-out fighter's knock-out part is counting down to hiding the limp body.
bool KnockedOut(Player* fighter) {
    if (!fighter) return false;
    // Zero counts as a running countdown too; only a negative Desactive on the knock-out part
    // means it has not begun.
    for (skinad* skin : fighter->GetComponentsInChildren<skinad>(true))
        if (skin->AiPart && skin->Desactive >= 0) return true;
    return false;
}

}  // namespace

TournamentBout::TournamentBout(int firstWeapon, int secondWeapon, std::ostream& out)
    : firstWeapon_(firstWeapon), secondWeapon_(secondWeapon), out_(out) {}

// Start hands the runtime a plain pointer to this object, so it has to be withdrawn before the
// object goes away.
TournamentBout::~TournamentBout() { engine::Runtime::Get().RemoveSystem(this); }

// The mode's start reloads the main scene, which reads the saved game again: the weapons and an
// unlocked level go in through the store.
void TournamentBout::Start() {
    engine::Runtime::Get().AddSystem(this);
    // These must be set before EndFrame calls StartGameTwoPlayers, because the reload it causes is
    // what reads them.
    CustomConstants::playerLevel = kUnlockEverything;
    CustomConstants::weaponB = firstWeapon_;
    CustomConstants::weaponR = secondWeapon_;
}

void TournamentBout::EndFrame() {
    if (finished_) return;
    // Manager and arena are looked up afresh each frame, since the scene load can replace them.
    CustomGameManager* manager = CustomGameManager::Existing();
    GameBegin* arena = GameBegin::instance.Get();
    switch (phase_) {
        case Phase::Menu:
            // The menu settles for a frame first, as it would before a player's tap.
            if (manager && ++framesWaited_ > 1) {
                // The arena phase counts its own frames from zero, so the shared counter is
                // cleared before the mode starts.
                framesWaited_ = 0;
                phase_ = Phase::Arena;
                manager->StartGameTwoPlayers();
            } else if (framesWaited_ > kArenaFrames) {
                Report("none");
            }
            break;
        case Phase::Arena:
            ++framesWaited_;
            // Even with both fighters present, the release comes no earlier than the third frame
            // of this phase. If either is still missing on frame 601, the bout ends as "none".
            if (manager && arena && arena->Player1 && Opponent(*arena) && framesWaited_ > 2) {
                ReleaseFighters();
            } else if (framesWaited_ > kArenaFrames) {
                Report("none");
            }
            break;
        case Phase::Fighting:
            // Game over is tested before the time limit, so a bout decided on the very frame the
            // limit passes still gets a winner. The blue side wins only if its fighter and health
            // bar still exist with health above zero; anything else goes to "second".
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

// Relies on EndFrame having just seen the arena, the blue fighter and an opponent, so these are
// used without checks.
void TournamentBout::ReleaseFighters() {
    GameBegin* arena = GameBegin::instance.Get();
    Player* first = arena->Player1.Get();
    Player* second = Opponent(*arena);
    opponent_ = second;
    auto fullHealth = [](Player* fighter) {
        const float hp = fighter && fighter->healthBar ? fighter->healthBar->Hp : 0.0f;
        // An empty or missing bar counts as 1, which keeps the divisor in Report above zero.
        return hp > 0.0f ? hp : 1.0f;
    };
    firstFullHp_ = fullHealth(first);
    secondFullHp_ = fullHealth(second);
    if (PlayerDirection* steering = first->playerDirection.Get())
        steering->TakeComputerControl(TorsoOf(second), kComputerLevel);
    if (CustomGameManager* manager = CustomGameManager::Existing()) manager->StartGamePlay();
    fightStart_ = engine::Time::time();
    phase_ = Phase::Fighting;
}

void TournamentBout::Report(const char* winner) {
    GameBegin* arena = GameBegin::instance.Get();
    Player* first = arena ? arena->Player1.Get() : nullptr;
    Player* second = opponent_.Get();
    // Health left as a share of the bar the fighter started with (an opponent may start on a shorter one).
    auto hp = [](Player* fighter, float full) {
        // A bar that started at 0.8 and ends at 0.2 gives 0.25; a fighter or bar that is gone
        // gives 0.
        return fighter && fighter->healthBar ? fighter->healthBar->Hp / full : 0.0f;
    };
    // The start time means something only once the fight has begun, so a "none" result reports 0
    // seconds. This reads phase_, which is why the phase changes to Done only after the line is
    // written.
    const double seconds = phase_ == Phase::Fighting ? engine::Time::time() - fightStart_ : 0.0;
    out_ << BoutLine(firstWeapon_, secondWeapon_, winner, seconds, hp(first, firstFullHp_), hp(second, secondFullHp_),
                     KnockedOut(second))
         << std::endl;
    phase_ = Phase::Done;
    finished_ = true;
}

// Numbers with a fraction get exactly three decimals: weapons 3 and 7, "first", 12.5 seconds,
// health 0.25 and 0 and a knock-out give
// {"weapons":[3,7],"winner":"first","game_seconds":12.500,"hp":[0.250,0.000],"knock_out":true}.
// The winner is written without escaping, so it must be a plain word.
std::string TournamentBout::BoutLine(int firstWeapon, int secondWeapon, const char* winner, double seconds,
                                     float firstHp, float secondHp, bool knockedOut) {
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(3);
    line << "{\"weapons\":[" << firstWeapon << "," << secondWeapon << "],\"winner\":\"" << winner
         << "\",\"game_seconds\":" << seconds << ",\"hp\":[" << firstHp << "," << secondHp
         << "],\"knock_out\":" << (knockedOut ? "true" : "false") << "}";
    return line.str();
}

}  // namespace Tumblekin
