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

    // The saber's own hinge to the hand; its limits are -90 to 90 single, -180 to 180 double. Degrees.
    engine::Handle<engine::HingeJoint2D> mainHing;
    // The saber's own hit model, whose damage and knock-back change with the form.
    engine::Handle<CollisionWeapon> saberStat;
    // This is the main saber, the one that switches forms and draws force powers (the second blade is not).
    bool MainSabre = true;
    // The hinge of the second saber, jointed to Hand2 at start when present.
    engine::Handle<engine::HingeJoint2D> secondaryWeapon;
    // The long double blade is out; it then spins with the previous aim (15 × step length).
    bool DoubleActive = false;
    // The second saber, drawn in the other hand in the single form, put away in the double ("the other saber").
    engine::Handle<engine::GameObject> AutreSabre;
    // The look of the long double blade, shown in the double form ("app": it appears).
    engine::Handle<engine::GameObject> doubleSabreApp;
    engine::Handle<engine::GameObject> forceEclair;       // lightning armed, shown on the saber
    engine::Handle<engine::GameObject> forcePunch;        // push armed, shown on the saber
    engine::Handle<engine::GameObject> forceEclairPower;  // the lightning unleashed
    engine::Handle<engine::GameObject> forcePunchPower;   // the push unleashed
    // A force power is armed and waits for the next release (misspelt "activation").
    bool powerAcitavtion = false;
    // The last power draw, 0 to 14: 3 is force lightning, 5 force push, anything else nothing.
    int power = 0;
    // The force lightning sound (0.2 when armed, 0.7 when unleashed).
    std::shared_ptr<engine::AudioClip> PowerAbilityElectric;
    // The force push sound (0.6 when armed, 0.8 when unleashed).
    std::shared_ptr<engine::AudioClip> PowerAbilityForcePunch;

    // Steps after a release before the next may be armed. Units: physics steps.
    static inline const Tuned<int> kCooldown{"weapons", "lightsab", "cooldown", 10};
    // The power draw that arms force lightning.
    static constexpr int kLightning = 3;
    // The power draw that arms force push.
    static inline const Tuned<int> kPush{"weapons", "lightsab", "push", 5};
    static inline const Tuned<int> kPowerDrawRange{"weapons", "lightsab", "powerDrawRange", 15};  // a draw of 0 to 14; only two values arm a power
    // Time between power draws of the main saber. Units: game seconds.
    static inline const Tuned<float> kPowerDrawSeconds{"weapons", "lightsab", "powerDrawSeconds", 1.0f};

    // The blade shapes and the hit numbers of the two forms.
    struct Form {
        // The blade box's offset from the saber's pivot. Units: world units.
        engine::Vec2 offset;
        // The blade box's width and length. Units: world units.
        engine::Vec2 size;
        // The hit model's DAMAGE in this form. Units: health-bar fraction.
        float damage;
        // The hit model's chocpowerMember (push on limbs) in this form.
        float member;
        // The hit model's chocpowerSmallMember (push on weak points) in this form.
        float smallMember;
        // The hit model's chocpowerWeapon (push on weapons) in this form.
        float weapon;
        // The hand hinge's limit either way in this form. Units: degrees.
        float hingeLimit;
    };
    // The single blade's shape and numbers.
    static constexpr Form kSingle{{0.0f, -0.0724f}, {0.27f, 5.011055f}, 0.03f, 15.0f, 20.0f, 5.0f, 90.0f};
    // The double blade's shape and numbers.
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
