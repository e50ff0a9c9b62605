#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Rigidbody2D;
class TextRenderer;
}  // namespace engine

namespace Tumblekin {

// A time bomb of the scenery: it shows 25 to 29 seconds and counts down once a second while a
// match runs; at zero it explodes.
class TimeBomb : public engine::Component {
public:
    const char* TypeName() const override { return "TimeBomb"; }

    // The explosion switched on at zero.
    engine::Handle<engine::GameObject> Explosion;
    // The text over the bomb that shows the seconds left.
    engine::Handle<engine::TextRenderer> TimeBombe;
    // Seconds left on the clock, drawn 25 to 29 at start. Units: game seconds (ticks). Run-time state.
    int timeToActivate = 25;
    // The bomb's body, fully frozen when it goes off; its own when none is set.
    engine::Handle<engine::Rigidbody2D> rb;
    // Where the explosion sound plays; the arena's shared one.
    engine::Handle<engine::AudioSource> source;
    // The explosion sound.
    std::shared_ptr<engine::AudioClip> PowerAbility;

    // Delay before the clock's first tick. Units: game seconds.
    static inline const Tuned<float> kFirstTick{"weapons", "TimeBomb", "firstTick", 0.1f};
    // Time between ticks. Units: game seconds.
    static inline const Tuned<float> kTickSeconds{"weapons", "TimeBomb", "tickSeconds", 1.0f};

    void Start() override;
    // One tick of the clock (the repeat calls it).
    void Tick();
};

}  // namespace Tumblekin
