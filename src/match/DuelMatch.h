#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class UIImage;
}  // namespace engine

namespace Tumblekin {

class Player;
class RightJoystick;

// Runs the two-player duel: the second virtual stick for side 1, the first touch or key that
// starts the fight, the two health bars the duel swords wear down, the winner's banner and the
// way back to the main menu. The run's game manager, when there is one, is told that a match
// runs so that the fighters' steering and the camera move, and gets its menu back on leaving.
class DuelMatch : public engine::Component {
public:
    const char* TypeName() const override { return "DuelMatch"; }

    // The blue duellist (side 1, left stick).
    engine::Handle<Player> blueFighter;
    // The red duellist (side 2, right stick).
    engine::Handle<Player> redFighter;
    // The blue duellist's health bar image, filled to blueHp.
    engine::Handle<engine::UIImage> blueHealth;
    // The red duellist's health bar image, filled to redHp.
    engine::Handle<engine::UIImage> redHealth;
    // The banner shown when blue wins.
    engine::Handle<engine::GameObject> blueWins;
    // The banner shown when red wins.
    engine::Handle<engine::GameObject> redWins;
    // The start prompt, hidden when the first touch or key starts the fight.
    engine::Handle<engine::GameObject> prompt;
    // Both players' keys, shown until a first duel has a winner; the pad lines among them show
    // while a pad is connected.
    engine::Handle<engine::GameObject> keyHints;
    // The pad lines among the key hints, shown while a game pad is connected.
    std::vector<engine::Handle<engine::GameObject>> padHints;
    // The screen area of the second (left) stick, which WASD and the second pad drive.
    engine::Handle<engine::RectTransform> leftStickArea;
    // The right stick, side 2's aim; handed to the game manager while the duel runs.
    engine::Handle<RightJoystick> rightJoystick;
    // Health taken per unit of strike strength.
    float damagePerStrength = 0.012f;
    // After a strike counts, the struck fighter takes no more for this long: a blade dragged
    // through a whole figure scores once, not once per limb it passes.
    float strikeRecoverySeconds = 0.5f;

    // Blue's health in the duel, 1 full to 0 beaten. Units: health-bar fraction. Run-time state.
    float blueHp = 1.0f;
    // Red's health in the duel, 1 full to 0 beaten. Units: health-bar fraction. Run-time state.
    float redHp = 1.0f;
    // The first touch or key has started the fight. Run-time state.
    bool fightStarted = false;
    int winner = 0;  // 0 while the fight runs, else 1 (blue) or 2 (red)

    // The scene the duel goes back to.
    static constexpr const char* kMenuScene = "Main";
    // The duel's own scene.
    static constexpr const char* kDuelScene = "Duel";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // A duel sword struck a part of `fighter` with this strength.
    void OnStrike(const Player* fighter, float strength);
    void OnClickHome();
    void OnClickRematch();

private:
    void TakeOverManager();
    void GiveBackManager();
    void PlaceSecondStick() const;
    bool AnyInput() const;
    void StartFight();
    void Defeat(int loserSide);
    void ShowHealth() const;
    void RefreshKeyHints() const;

    void ArmSwords() const;
    bool Recovering(int side) const;

    engine::Handle<RightJoystick> menuStick_;
    double lastStrikeAt_[2] = {-1e9, -1e9};
    bool managerTaken_ = false;
};

}  // namespace Tumblekin
