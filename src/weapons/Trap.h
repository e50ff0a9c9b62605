#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Tumblekin {

// A grenade: touched by a fighter or a weapon it lights up and goes off three steps later.
class Trap : public engine::Component {
public:
    const char* TypeName() const override { return "Trap"; }

    engine::Handle<engine::SpriteRenderer> piege;
    bool Etat = false;
    int timeDisapear = 0;
    engine::Color ColorGrenade{1, 0, 0, 1};
    engine::Handle<engine::GameObject> Explose;
    engine::Handle<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> PowerAbility;

    static inline const Tuned<int> kFuseSteps{"weapons", "Trap", "fuseSteps", 3};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    void Reset();
};

}  // namespace Tumblekin
