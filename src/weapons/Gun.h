#pragma once

#include "weapons/AutoFireWeapon.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The gun: a magazine of four plain shots every 40 steps, then a reload with smoke; its special is
// a fan of three big bullets.
class Gun : public AutoFireWeapon {
public:
    const char* TypeName() const override { return "Gun"; }

    // The big bullet of the fan turned +10 degrees.
    engine::Handle<engine::GameObject> SuperBullet1;
    // The big bullet of the fan turned -10 degrees.
    engine::Handle<engine::GameObject> SuperBullet2;
    // The smoke shown while the gun reloads.
    engine::Handle<engine::GameObject> Fumer;
    // Steps left in the reload after every fourth shot; no plain shot while above 0. Units: physics steps.
    int ReloadTime = 0;
    // Length of a reload. Units: physics steps (0.02 s).
    int reloadTimeCheck = 100;

    // Plain shots before a reload. Units: shots.
    static inline const Tuned<int> kMagazine{"weapons", "Gun", "magazine", 4};
    // Turn of the two side bullets of the fan, either way. Units: degrees.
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
