#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace Tumblekin {

// An electric shock: a fighter of the opposing side that enters it is stiffened (every part's
// rotation frozen) for 1.5 s.
class disemblr : public engine::Component {
public:
    const char* TypeName() const override { return "disemblr"; }

    // The fighter being stiffened ("parent stickman"). Run-time state.
    engine::Handle<engine::GameObject> ParentStick;
    // The electric effect shown on the stiffened fighter ("effet lié": bound effect).
    engine::Handle<engine::GameObject> EffetLier;
    // Where the shock sound plays; the arena's shared one when none is set.
    engine::Handle<engine::AudioSource> source;
    // The shock sound.
    std::shared_ptr<engine::AudioClip> PowerAbility;
    // A stiffening is running; no new one starts until it ends (1.5 s). Run-time state.
    bool Eletric = false;

    // Length of a stiffening. Units: game seconds.
    static inline const Tuned<float> kShockSeconds{"weapons", "disemblr", "shockSeconds", 1.5f};

    void Start() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Frees the stiffened fighter (the timer calls it).
    void EndShock();

private:
    void Shock(engine::Collider2D& other);

    std::vector<engine::Handle<engine::Rigidbody2D>> stiffened_;
};

}  // namespace Tumblekin
