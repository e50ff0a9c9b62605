#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace Tumblekin {

// A thrown bomb: its fuse is its `DestroyInTime`; anything but the ground shortens it, and when
// it goes out the bomb explodes.
class BombExplosion : public engine::Component {
public:
    const char* TypeName() const override { return "BombExplosion"; }

    // The explosion placed where the bomb goes off.
    engine::Handle<engine::GameObject> Explosion;
    // The sound of the bomb going off.
    std::shared_ptr<engine::AudioClip> PowerAbilityEXPLOSE;
    // Where the explosion sound plays.
    engine::Handle<engine::AudioSource> source;

    void Start() override;
    void OnDisable() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace Tumblekin
