#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

class Player;

// A fighter's health bar: the only damage entry (ReduceHp) and the only defeat entry
// (HandleGameOver) of a fighter, and the bar drawn over it whose width is its health.
class barre : public engine::Component {
public:
    const char* TypeName() const override { return "barre"; }

    // Health left and the bar's width: 1 full, defeat at 0 or below, not clamped (may go below 0). Units: bar fraction.
    float Hp = 1.0f;
    // The bar's background; its width picks the layout (narrow 0.3 for the crowded modes' opponents).
    engine::Handle<engine::GameObject> RedBar;
    // Hp as it was in the previous step. Units: health-bar fraction.
    float HpMemo = 1.0f;
    // Template flag: while true, ReduceHp changes nothing.
    bool Invincible = false;
    // The bar's vertical scale, sampled on start.
    float HeightBarre = 1.0f;
    // True once this fighter's defeat has been handled, so it is handled once.
    bool STOP = false;
    // Despite its name, a kill tally: survival attackers that die while this fighter lives add to it. Units: kills.
    float TimeRecord = 0.0f;
    // Template flag: true on a regular bar, false on a survival attacker's bar.
    bool SurvivalModeOff = true;
    // Misleading name: true on the bars of the human's opponents, false on the human fighter's own bar.
    bool playerOne = false;
    // Set to 100 on start and whenever Hp changes; nothing else reads it. Units: physics steps (0.02 s).
    int TimeDisappeair = 100;
    // The fighter that owns this bar, found among its parents on start.
    engine::Handle<Player> player;

    // The narrow background of the crowded modes' opponents.
    // Scale of that narrow background; a background of exactly this width is laid out the narrow way.
    static inline const Tuned<float> kNarrowBar{"fighters", "barre", "narrowBar", 0.3f};
    // How long a defeated fighter stays before it is removed. Units: game seconds.
    static inline const Tuned<float> kRemovalDelaySeconds{"fighters", "barre", "removalDelaySeconds", 5.0f};

    void Start() override;
    void FixedUpdate() override;

    void ReduceHp(float damage);
    void DisableInvinvibility();
    void HandleGameOver();

private:
    void LayOut();
    void RegularDefeat();
    void SurvivalDefeat();
    void SwitchCollisionsOff();
    void PlayDeathEffect();
    bool CountDefeatedOpponent();
    void EndMatch();
};

}  // namespace Tumblekin
