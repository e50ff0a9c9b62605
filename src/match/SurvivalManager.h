#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "state/Tuned.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace Tumblekin {

// The kill counter of a survival run: every beaten attacker counts, and the counter glows once.
// The game manager pays the kills when the player finally falls.
class SurvivalManager : public engine::Component {
public:
    const char* TypeName() const override { return "SurvivalManager"; }

    // The kill counter of the current scene; empty outside survival maps.
    static inline engine::Handle<SurvivalManager> instance;

    engine::Handle<engine::UIText> DeathCounter;  // its parent is the counter panel
    // Glow behind the counter; only its alpha is animated.
    engine::Handle<engine::UIImage> DeathCounterGlowIcon;
    // Kills of the current run, paid at its end. Units: kills.
    int deathCounter = 0;

    // Length of one glow. Units: game seconds.
    static inline const Tuned<float> kGlowSeconds{"match", "SurvivalManager", "glowSeconds", 1.0f};

    void Awake() override;
    void OnDestroy() override;

    // A survival attacker's bar emptied.
    void OnEnemyDeath();

    // The glow's alpha `t` seconds into a glow: up to 1 at half time, back to 0 at the end.
    static float GlowAlpha(float t);

private:
    engine::Routine Glow();
    void SetGlowAlpha(float alpha);
    void ShowCount();

    int glowGeneration_ = 0;
};

}  // namespace Tumblekin
