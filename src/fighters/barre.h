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

    float Hp = 1.0f;
    engine::Handle<engine::GameObject> RedBar;
    float HpMemo = 1.0f;
    bool Invincible = false;
    float HeightBarre = 1.0f;
    bool STOP = false;
    float TimeRecord = 0.0f;
    bool SurvivalModeOff = true;
    bool playerOne = false;
    int TimeDisappeair = 100;
    engine::Handle<Player> player;

    // The narrow background of the crowded modes' opponents.
    static inline const Tuned<float> kNarrowBar{"fighters", "barre", "narrowBar", 0.3f};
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
