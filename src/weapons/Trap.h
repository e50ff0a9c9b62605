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

    // The grenade's sprite, white until touched ("piège": trap).
    engine::Handle<engine::SpriteRenderer> piege;
    // The grenade is lit and about to go off ("état": state). Run-time state.
    bool Etat = false;
    // Steps since the grenade was lit; it goes off at the third. Units: physics steps.
    int timeDisapear = 0;
    // The colour of a lit grenade.
    engine::Color ColorGrenade{1, 0, 0, 1};
    // The explosion placed where the grenade goes off.
    engine::Handle<engine::GameObject> Explose;
    // Where the grenade's sound plays.
    engine::Handle<engine::AudioSource> source;
    // The sound of the grenade being lit (at 0.2).
    std::shared_ptr<engine::AudioClip> PowerAbility;

    // Steps between lighting and the blast. Units: physics steps.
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
