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

    float Hp = 1.0f;
    engine::Handle<engine::GameObject> AppBlock;
    std::shared_ptr<engine::AudioClip> CoupArme1;
    std::shared_ptr<engine::AudioClip> CoupArme2;
    std::shared_ptr<engine::AudioClip> CoupArme3;
    bool Block = true;
    engine::Handle<engine::AudioSource> source;

    static inline const Tuned<float> kBlowDamage{"weapons", "BlockDes", "blowDamage", 0.06f};

    void Start() override;
    void OnDisable() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    void Repair();
};

}  // namespace Tumblekin
