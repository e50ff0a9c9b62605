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

    engine::Handle<engine::GameObject> Explosion;
    engine::Handle<engine::TextRenderer> TimeBombe;
    int timeToActivate = 25;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> PowerAbility;

    static inline const Tuned<float> kFirstTick{"weapons", "TimeBomb", "firstTick", 0.1f};
    static inline const Tuned<float> kTickSeconds{"weapons", "TimeBomb", "tickSeconds", 1.0f};

    void Start() override;
    // One tick of the clock (the repeat calls it).
    void Tick();
};

}  // namespace Tumblekin
