/*
 * Answers questions about the running match and turns events from fighters and weapons into
 * changes to it. It holds no data: a query looks up the game manager or the arena afresh and falls
 * back to false, null, zero or the base class's list when that object is absent. Install publishes
 * the one instance and attaches the static handlers, after which calls arrive through MatchState
 * and MatchEvents.
 */
#include "match/MatchReferee.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "match/CustomGameManager.h"
#include "match/DuelMatch.h"
#include "match/GameBegin.h"
#include "match/SurvivalManager.h"
#include "match/endgame.h"
#include "state/MatchEvents.h"
#include "state/ShopScreen.h"

namespace Tumblekin {
namespace {

// Static storage keeps the address handed to MatchState::Publish valid while the program runs.
const MatchReferee kReferee;

CustomGameManager* Manager() { return CustomGameManager::Existing(); }
GameBegin* Arena() { return GameBegin::instance.Get(); }

}  // namespace

void MatchReferee::Install() {
    MatchState::Publish(&kReferee);
    MatchEvents::OpponentDefeated.AnswerWith(&MatchReferee::OnOpponentDefeated);
    MatchEvents::MatchDecided.AnswerWith(&MatchReferee::OnMatchDecided);
    MatchEvents::SurvivalKill.AnswerWith(&MatchReferee::OnSurvivalKill);
    MatchEvents::AimStickPressed.AnswerWith(&MatchReferee::OnAimStickPressed);
    MatchEvents::WeaponsClashed.AnswerWith(&MatchReferee::OnWeaponsClashed);
    MatchEvents::DuelStrike.AnswerWith(&MatchReferee::OnDuelStrike);
}

bool MatchReferee::ManagerExists() const { return Manager() != nullptr; }

bool MatchReferee::Started() const {
    const CustomGameManager* manager = Manager();
    return manager && manager->gameStarted;
}

bool MatchReferee::Over() const {
    const CustomGameManager* manager = Manager();
    return manager && manager->isGameOver;
}

// Without a manager this is false for every mode, so a false answer does not prove that another
// mode is running; ManagerExists tells the two cases apart.
bool MatchReferee::InMode(Constants mode) const {
    const CustomGameManager* manager = Manager();
    return manager && manager->currentGameMode == mode;
}

RightJoystick* MatchReferee::AimStick() const {
    const CustomGameManager* manager = Manager();
    return manager ? manager->rightJoystick.Get() : nullptr;
}

engine::Transform* MatchReferee::Interface() const {
    CustomGameManager* manager = Manager();
    return manager && manager->transform().childCount() > 0 ? manager->transform().GetChild(0) : nullptr;
}

ShopScreen* MatchReferee::Shop() const {
    const CustomGameManager* manager = Manager();
    engine::GameObject* shop = manager ? manager->customBuyMenu.Get() : nullptr;
    return shop ? shop->GetComponent<ShopScreen>() : nullptr;
}

Player* MatchReferee::HumanFighter() const {
    const GameBegin* arena = Arena();
    return arena ? arena->Player1.Get() : nullptr;
}

// Hands out the arena's own vector, not a copy. OnOpponentDefeated erases from it, so a caller
// that raises that event while looping over the list invalidates its iterators.
const std::vector<engine::Handle<Player>>& MatchReferee::Opponents() const {
    const GameBegin* arena = Arena();
    return arena ? arena->activeStickmanEnemies : MatchState::Opponents();
}

int MatchReferee::OpponentsLeft() const {
    const GameBegin* arena = Arena();
    return arena ? arena->activeEnemies : 0;
}

cameraDualJoystick* MatchReferee::Camera() const {
    const GameBegin* arena = Arena();
    return arena ? arena->mainCamera.Get() : nullptr;
}

engine::AudioSource* MatchReferee::ArenaAudio() const {
    const GameBegin* arena = Arena();
    return arena ? arena->gameAudioSource.Get() : nullptr;
}

// Must run once per defeat: the count drops on each call, while the list loses only the handles to
// this opponent. From three listed opponents, one call leaves a count of 2 and two handles.
void MatchReferee::OnOpponentDefeated(Player& opponent) {
    GameBegin* arena = Arena();
    if (!arena) return;
    arena->activeEnemies -= 1;
    auto& opponents = arena->activeStickmanEnemies;
    opponents.erase(std::remove_if(opponents.begin(), opponents.end(),
                                   [&opponent](const engine::Handle<Player>& p) { return p.Get() == &opponent; }),
                    opponents.end());
}

void MatchReferee::OnMatchDecided(bool humanWon) {
    for (endgame* zone : engine::FindObjectsOfType<endgame>(true)) {
        zone->STOP = true;
        if (auto* shape = zone->GetComponent<engine::Collider2D>()) shape->SetEnabled(false);
    }
    CustomGameManager::Instance()->OnGameOver(humanWon);
}

void MatchReferee::OnSurvivalKill() {
    if (SurvivalManager* survival = SurvivalManager::instance.Get()) survival->OnEnemyDeath();
}

// Only a press before the start counts; once gameStarted is set, further presses do nothing.
void MatchReferee::OnAimStickPressed() {
    CustomGameManager* manager = Manager();
    if (manager && !manager->gameStarted) manager->StartGamePlay();
}

// The new stun replaces what is left of the old one instead of adding to it: 0.2 arriving after
// 0.5 leaves 0.2.
void MatchReferee::OnWeaponsClashed(float armStun) {
    if (GameBegin* arena = Arena())
        if (Player* human = arena->Player1.Get())
            if (PlayerDirection* steering = human->playerDirection.Get()) steering->stunBras = armStun;
}

void MatchReferee::OnDuelStrike(const Player& struck, float strength) {
    if (DuelMatch* match = engine::FindObjectOfType<DuelMatch>()) match->OnStrike(&struck, strength);
}

}  // namespace Tumblekin
