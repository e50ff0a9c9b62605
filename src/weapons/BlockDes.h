#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace Tumblekin {

// A destructible block of the scenery: every weapon blow greys it a little; it breaks when its
// health is gone.
class BlockDes : public engine::Component {
public:
    const char* TypeName() const override { return "BlockDes"; }

    // The block's health, 1 whole to 0 broken; each weapon blow takes 0.06. Units: fraction.
    float Hp = 1.0f;
    // Kept for the content; no code reads it.
    engine::Handle<engine::GameObject> AppBlock;
    // First of the three sounds of a blow on the block.
    std::shared_ptr<engine::AudioClip> CoupArme1;
    // Second blow sound.
    std::shared_ptr<engine::AudioClip> CoupArme2;
    // Third blow sound.
    std::shared_ptr<engine::AudioClip> CoupArme3;
    // Play a blow sound at each blow (at volume Hp).
    bool Block = true;
    // Where the blow sounds play.
    engine::Handle<engine::AudioSource> source;

    // Health a weapon blow takes from the block. Units: fraction of the block's health.
    static inline const Tuned<float> kBlowDamage{"weapons", "BlockDes", "blowDamage", 0.06f};

    void Start() override;
    void OnDisable() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    void Repair();
};

}  // namespace Tumblekin
