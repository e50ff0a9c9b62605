#pragma once

#include "state/MatchState.h"

namespace Tumblekin {

// The match's side of its boundary with fighters and weapons: the match state they read, taken
// live from the game manager and the arena, and what the match does on each event they raise.
// Fighters and weapons never see this class.
class MatchReferee final : public MatchState {
public:
    // Publishes the referee's match state and makes it answer every match event; the match
    // folder's start-up does it once, before any scene is loaded.
    static void Install();

    bool ManagerExists() const override;
    bool Started() const override;
    bool Over() const override;
    bool InMode(Constants mode) const override;
    RightJoystick* AimStick() const override;
    engine::Transform* Interface() const override;
    ShopScreen* Shop() const override;

    Player* HumanFighter() const override;
    const std::vector<engine::Handle<Player>>& Opponents() const override;
    int OpponentsLeft() const override;
    cameraDualJoystick* Camera() const override;
    engine::AudioSource* ArenaAudio() const override;

    static void OnOpponentDefeated(Player& opponent);
    // The match is decided: nothing else may be killed, so every defeat zone stands down, and the
    // game manager pays the outcome.
    static void OnMatchDecided(bool humanWon);
    static void OnSurvivalKill();
    static void OnAimStickPressed();
    // A clash jars the human fighter's weapon arm, whoever struck whom.
    static void OnWeaponsClashed(float armStun);
    static void OnDuelStrike(const Player& struck, float strength);
};

}  // namespace Tumblekin
