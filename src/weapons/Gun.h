#pragma once

#include "weapons/AutoFireWeapon.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The gun: a magazine of four plain shots every 40 steps, then a reload with smoke; its special is
// a fan of three big bullets.
class Gun : public AutoFireWeapon {
public:
    const char* TypeName() const override { return "Gun"; }

    engine::Handle<engine::GameObject> SuperBullet1;
    engine::Handle<engine::GameObject> SuperBullet2;
    engine::Handle<engine::GameObject> Fumer;
    int ReloadTime = 0;
    int reloadTimeCheck = 100;

    static inline const Tuned<int> kMagazine{"weapons", "Gun", "magazine", 4};
    static inline const Tuned<float> kFanDegrees{"weapons", "Gun", "fanDegrees", 10.0f};

    void Start() override;

protected:
    int SpecialCooldown() const override { return 190; }
    int FireInterval() const override { return 40; }
    bool MayAutoFire() const override { return ReloadTime <= 0; }
    void ExtraCounters() override;
    void AfterCounters() override;
    void AfterAutoShot(engine::GameObject& bullet) override;
    void TakeRegistryEffects() override;
    void Release() override;
    void ShowReady() override {}
};

}  // namespace Tumblekin
