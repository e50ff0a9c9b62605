#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Tumblekin {

// A laser that rings when it bounces off the scenery or a projectile.
class rebondLaser : public engine::Component {
public:
    const char* TypeName() const override { return "rebondLaser"; }

    // The sound of a bounce off the scenery (layers 10 and 16).
    std::shared_ptr<engine::AudioClip> ColisionSound;
    // Where the bounce sound plays.
    engine::Handle<engine::AudioSource> source;

    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace Tumblekin
