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

    engine::Handle<Player> blueFighter;
    engine::Handle<Player> redFighter;
    engine::Handle<engine::UIImage> blueHealth;
    engine::Handle<engine::UIImage> redHealth;
    engine::Handle<engine::GameObject> blueWins;
    engine::Handle<engine::GameObject> redWins;
    engine::Handle<engine::GameObject> prompt;
    // Both players' keys, shown until a first duel has a winner; the pad lines among them show
    // while a pad is connected.
    engine::Handle<engine::GameObject> keyHints;
    std::vector<engine::Handle<engine::GameObject>> padHints;
    engine::Handle<engine::RectTransform> leftStickArea;
    engine::Handle<RightJoystick> rightJoystick;
    // Health taken per unit of strike strength.
    float damagePerStrength = 0.012f;
    // After a strike counts, the struck fighter takes no more for this long: a blade dragged
    // through a whole figure scores once, not once per limb it passes.
    float strikeRecoverySeconds = 0.5f;

    float blueHp = 1.0f;
    float redHp = 1.0f;
    bool fightStarted = false;
    int winner = 0;  // 0 while the fight runs, else 1 (blue) or 2 (red)

    static constexpr const char* kMenuScene = "Main";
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
