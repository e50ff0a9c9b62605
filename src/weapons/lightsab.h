#pragma once

#include "weapons/WeaponBase.h"
#include "state/Tuned.h"

namespace engine {
class BoxCollider2D;
class HingeJoint2D;
}  // namespace engine

namespace Tumblekin {

class CollisionWeapon;

// The light saber: each release switches between a single blade and a long double blade that hits
// harder and spins freely round the hand. Every second the main saber may be granted a force power
// (lightning or push), which the next release unleashes along the last aim.
class lightsab : public WeaponBase {
public:
    const char* TypeName() const override { return "lightsab"; }

    engine::Handle<engine::HingeJoint2D> mainHing;
    engine::Handle<CollisionWeapon> saberStat;
    bool MainSabre = true;
    engine::Handle<engine::HingeJoint2D> secondaryWeapon;
    bool DoubleActive = false;
    engine::Handle<engine::GameObject> AutreSabre;
    engine::Handle<engine::GameObject> doubleSabreApp;
    engine::Handle<engine::GameObject> forceEclair;       // lightning armed, shown on the saber
    engine::Handle<engine::GameObject> forcePunch;        // push armed, shown on the saber
    engine::Handle<engine::GameObject> forceEclairPower;  // the lightning unleashed
    engine::Handle<engine::GameObject> forcePunchPower;   // the push unleashed
    bool powerAcitavtion = false;
    int power = 0;
    std::shared_ptr<engine::AudioClip> PowerAbilityElectric;
    std::shared_ptr<engine::AudioClip> PowerAbilityForcePunch;

    static inline const Tuned<int> kCooldown{"weapons", "lightsab", "cooldown", 10};
    static constexpr int kLightning = 3;
    static inline const Tuned<int> kPush{"weapons", "lightsab", "push", 5};
    static inline const Tuned<int> kPowerDrawRange{"weapons", "lightsab", "powerDrawRange", 15};  // a draw of 0 to 14; only two values arm a power
    static inline const Tuned<float> kPowerDrawSeconds{"weapons", "lightsab", "powerDrawSeconds", 1.0f};

    // The blade shapes and the hit numbers of the two forms.
    struct Form {
        engine::Vec2 offset;
        engine::Vec2 size;
        float damage;
        float member;
        float smallMember;
        float weapon;
        float hingeLimit;
    };
    static constexpr Form kSingle{{0.0f, -0.0724f}, {0.27f, 5.011055f}, 0.03f, 15.0f, 20.0f, 5.0f, 90.0f};
    static constexpr Form kDouble{{0.0f, -1.610428f}, {0.27f, 8.0871f}, 0.068f, 20.0f, 25.0f, 7.0f, 180.0f};
    // How fast the hinge range closes on a blade left outside it by the change to the single form.
    static constexpr float kRangeClosingPerStep = 4.0f;  // degrees

    void Start() override;
    void FixedUpdate() override;

    // One power draw of the main saber (the one-second repeat calls it).
    void DrawPower();

protected:
    ArmForce ArmForceTiming() const override { return ArmForce::Before; }
    int SpecialCooldown() const override { return kCooldown; }
    void PerformSpecial() override;
    void TimedEffects() override;
    void TakeRegistryEffects() override;

private:
    void SaberStep();
    void ApplyForm(const Form& form);
    void CloseHingeRange();
    void DrawSecondSaber();
    void UnleashPower();
    void Unleash(engine::GameObject* effect, const std::shared_ptr<engine::AudioClip>& clip, float volume);
    void SetEffectBox(engine::GameObject* effect, bool enabled);

    float hingeLimit_ = kSingle.hingeLimit;  // the range of the present form, where the hinge range closes to
};

}  // namespace Tumblekin
