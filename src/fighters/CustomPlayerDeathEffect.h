#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class HingeJoint2D;
class SpriteRenderer;
class AudioSource;
}  // namespace engine

namespace Tumblekin {

// Tears a defeated fighter apart: every hinge breaks in the next step and each part is flung.
class CustomPlayerDeathEffect : public engine::Component {
public:
    const char* TypeName() const override { return "CustomPlayerDeathEffect"; }

    // Every hinge of the fighter, collected when it wakes; all of them break when it dies.
    std::vector<engine::Handle<engine::HingeJoint2D>> allHinges;
    // Every sprite of the fighter, collected when it wakes.
    std::vector<engine::Handle<engine::SpriteRenderer>> allSprites;
    // A looping sound of the fighter, stopped when it dies; no shipped fighter sets one.
    engine::Handle<engine::AudioSource> SoundBeat;

    // Impulse flinging each torn-off part. Units: mass x world units per second.
    static inline const Tuned<float> kFlingImpulse{"fighters", "CustomPlayerDeathEffect", "flingImpulse", 50.0f};

    void Awake() override;
    void PlayDeathEffect();
};

}  // namespace Tumblekin
