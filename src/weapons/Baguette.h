#pragma once

#include <vector>

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace engine {
class TrailRenderer;
}

namespace Tumblekin {

// The wand: before each use it is dealt one of three spells, shown by the colour of the star's
// trail: red a magic bolt, green a falling box, purple a teleport shot that carries the wielder.
class Baguette : public WeaponBase {
public:
    const char* TypeName() const override { return "Baguette"; }

    // Spell 0: the magic bolt.
    static constexpr int kAttack = 0;
    // Spell 1: the falling box.
    static constexpr int kBox = 1;
    // Spell 2: the teleport shot.
    static constexpr int kTeleport = 2;
    // How many spells there are to draw from.
    static constexpr int kPowerCount = 3;
    // Steps after a spell before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "Baguette", "cooldown", 100};

    // The spell the next release casts: 0 magic bolt, 1 box, 2 teleport; drawn again after each use.
    int StatePower = 0;
    // Misleading name: the wand's magic bolt (one object), not an arrow.
    engine::Handle<engine::GameObject> arrow;
    // The pool of boxes the box spell drops ("caisse": crate).
    std::vector<engine::Handle<engine::GameObject>> caisse;
    // The teleport shot that carries the wielder 34 steps after it leaves.
    engine::Handle<engine::GameObject> Teleportation;
    // The wand's star object that carries TrailBaguette; the code reads only the trail.
    engine::Handle<engine::GameObject> Baguet;
    // The star's trail, whose start colour shows the spell: red bolt, green box, purple teleport.
    engine::Handle<engine::TrailRenderer> TrailBaguette;
    // Launch strength of the spells (bolt speed, box 2 × speed, teleport speed / 1.5). Units: impulse.
    float speed = 10.0f;
    // The sound of the magic bolt.
    std::shared_ptr<engine::AudioClip> PowerAbilityAttack;
    // Misleading name: the sound of the box spell.
    std::shared_ptr<engine::AudioClip> PowerAbilityShield;
    // The sound of the teleport shot.
    std::shared_ptr<engine::AudioClip> PowerAbilityTeleport;

    static engine::Color PowerColour(int power);

    void Start() override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    int SpecialCooldown() const override { return kCooldown; }
    void PerformSpecial() override;
    void ShowReady() override;
    void TakeRegistryEffects() override;

private:
    void DrawPower();
    void BindTeleport() const;
    void Throw(engine::GameObject* shot, engine::Vec2 relativeImpulse);
};

}  // namespace Tumblekin
