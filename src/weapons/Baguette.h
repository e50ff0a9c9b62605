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

    static constexpr int kAttack = 0;
    static constexpr int kBox = 1;
    static constexpr int kTeleport = 2;
    static constexpr int kPowerCount = 3;
    static inline const Tuned<int> kCooldown{"weapons", "Baguette", "cooldown", 100};

    int StatePower = 0;
    engine::Handle<engine::GameObject> arrow;
    std::vector<engine::Handle<engine::GameObject>> caisse;
    engine::Handle<engine::GameObject> Teleportation;
    engine::Handle<engine::GameObject> Baguet;
    engine::Handle<engine::TrailRenderer> TrailBaguette;
    float speed = 10.0f;
    std::shared_ptr<engine::AudioClip> PowerAbilityAttack;
    std::shared_ptr<engine::AudioClip> PowerAbilityShield;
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
