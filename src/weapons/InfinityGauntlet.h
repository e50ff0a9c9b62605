#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace Tumblekin {

class MeteoreApparition;

// The infinity glove: before each use it is dealt one of six powers, shown by the colour of its
// crystal: protection, a black hole, a meteor shower, a time stop, confusion of every other
// fighter's aim, or a ray.
class InfinityGauntlet : public WeaponBase {
public:
    const char* TypeName() const override { return "InfinityGauntlet"; }

    // Power 0: the protection field.
    static constexpr int kProtection = 0;
    // Power 1: the black hole.
    static constexpr int kBlackHole = 1;
    // Power 2: the meteor shower.
    static constexpr int kMeteorShower = 2;
    // Power 3: the time stop.
    static constexpr int kTimeStop = 3;
    // Power 4: the confusion of every other fighter's aim.
    static constexpr int kConfusion = 4;
    // Power 5: the ray.
    static constexpr int kRay = 5;
    // How many powers there are to draw from.
    static constexpr int kPowerCount = 6;
    // Steps after a power before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "InfinityGauntlet", "cooldown", 200};
    // The meteor shower stops when Cooldown comes down to this (170 steps).
    static inline const Tuned<int> kMeteorsEndAt{"weapons", "InfinityGauntlet", "meteorsEndAt", 30};
    // The confusion ends when Cooldown comes down to this (100 steps).
    static inline const Tuned<int> kConfusionEndsAt{"weapons", "InfinityGauntlet", "confusionEndsAt", 100};
    // The largest bend the confusion gives an aim, either way.
    static inline const Tuned<float> kMaxBend{"weapons", "InfinityGauntlet", "maxBend", 5.0f};

    // The power the next release uses, 0 to 5 (protection, black hole, meteors, time stop, confusion, ray).
    int StatePower = 0;
    // The crystal that shows the drawn power's colour while ready.
    engine::Handle<engine::SpriteRenderer> ImageCrystale;
    // The crystal's glow: its colour at alpha 0.3 while ready, clear otherwise.
    engine::Handle<engine::SpriteRenderer> ImageReflet;
    // The protection field placed at the glove by power 0.
    engine::Handle<engine::GameObject> Protection;
    // The black hole thrown by power 1.
    engine::Handle<engine::GameObject> TrouNoir;
    // The time-stop field placed at the glove by power 3 ("ralentissement": slowing down).
    engine::Handle<engine::GameObject> Ralentissement;
    // The ray shot by power 5.
    engine::Handle<engine::GameObject> Rayon;
    // The meteor spawner the shower switches on and off again.
    engine::Handle<MeteoreApparition> MeteorLOL;
    // The x bend given to every other fighter's aim by the confusion (-5 to 5); "Lol" is just a name.
    float DirxLol = 0.0f;
    // The y bend given to every other fighter's aim by the confusion (-5 to 5).
    float DiryLol = 0.0f;
    // The confusion is running: other fighters' aims stay bent until Cooldown 100.
    bool ChangePlayer = false;
    // The sound of every power (played at 0.4).
    std::shared_ptr<engine::AudioClip> PowerAbilityGlove;

    static engine::Color PowerColour(int power);

    void Start() override;

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    int SpecialCooldown() const override { return kCooldown; }
    void ExtraCounters() override;
    void PerformSpecial() override;
    void TimedEffects() override;
    void ShowReady() override;
    void TakeRegistryEffects() override;

private:
    void DrawPower();
    void BendOtherFighters(float x, float y) const;
    void SetMeteors(bool on) const;
};

}  // namespace Tumblekin
