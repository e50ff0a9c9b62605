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

    static constexpr int kProtection = 0;
    static constexpr int kBlackHole = 1;
    static constexpr int kMeteorShower = 2;
    static constexpr int kTimeStop = 3;
    static constexpr int kConfusion = 4;
    static constexpr int kRay = 5;
    static constexpr int kPowerCount = 6;
    static inline const Tuned<int> kCooldown{"weapons", "InfinityGauntlet", "cooldown", 200};
    static inline const Tuned<int> kMeteorsEndAt{"weapons", "InfinityGauntlet", "meteorsEndAt", 30};
    static inline const Tuned<int> kConfusionEndsAt{"weapons", "InfinityGauntlet", "confusionEndsAt", 100};
    static inline const Tuned<float> kMaxBend{"weapons", "InfinityGauntlet", "maxBend", 5.0f};

    int StatePower = 0;
    engine::Handle<engine::SpriteRenderer> ImageCrystale;
    engine::Handle<engine::SpriteRenderer> ImageReflet;
    engine::Handle<engine::GameObject> Protection;
    engine::Handle<engine::GameObject> TrouNoir;
    engine::Handle<engine::GameObject> Ralentissement;
    engine::Handle<engine::GameObject> Rayon;
    // The meteor spawner the shower switches on and off again.
    engine::Handle<MeteoreApparition> MeteorLOL;
    float DirxLol = 0.0f;
    float DiryLol = 0.0f;
    bool ChangePlayer = false;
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
