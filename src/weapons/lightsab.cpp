#include "weapons/lightsab.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "fighters/Player.h"
#include "weapons/CollisionWeapon.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/ImpactEffect.h"
#include "weapons/MeleeSpecials.h"
#include "weapons/WeaponFields.h"

namespace Tumblekin {
namespace {

using L = lightsab;
const engine::ComponentRegistration<L> kLightsab("lightsab", [](auto& f) {
    DescribeWeaponFields<L>(f);
    f.Field("mainHing", &L::mainHing)
        .Field("saberStat", &L::saberStat)
        .Field("MainSabre", &L::MainSabre)
        .Field("secondaryWeapon", &L::secondaryWeapon)
        .Field("DoubleActive", &L::DoubleActive)
        .Field("AutreSabre", &L::AutreSabre)
        .Field("doubleSabreApp", &L::doubleSabreApp)
        .Field("forceEclair", &L::forceEclair)
        .Field("forcePunch", &L::forcePunch)
        .Field("forceEclairPower", &L::forceEclairPower)
        .Field("forcePunchPower", &L::forcePunchPower)
        .Field("powerAcitavtion", &L::powerAcitavtion)
        .Field("power", &L::power)
        .Field("PowerAbilityElectric", &L::PowerAbilityElectric)
        .Field("PowerAbilityForcePunch", &L::PowerAbilityForcePunch);
});

constexpr float kStep = engine::Time::kFixedDeltaTime;

}  // namespace

void lightsab::Start() {
    WeaponBase::Start();
    if (!mainHing) mainHing = GetComponent<engine::HingeJoint2D>();
    if (!saberStat) saberStat = GetComponent<CollisionWeapon>();
    if (MainSabre) InvokeRepeating([this] { DrawPower(); }, kPowerDrawSeconds, kPowerDrawSeconds);
    if (engine::HingeJoint2D* second = secondaryWeapon.Get()) {
        EffectObjects::MakeSibling(&second->gameObject(), transform());
        Player* fighter = Wielder();
        MeleeSpecials::AttachToLimb(*second, fighter ? fighter->Hand2.Get() : nullptr);
    }
}

void lightsab::TakeRegistryEffects() {
    ImpactEffect::Take(gameObject());
    if (CustomEffectsManager* registry = MeleeSpecials::Registry()) {
        MeleeSpecials::TakeFromRegistry(forceEclairPower, registry->LightSabElectric);
        MeleeSpecials::TakeFromRegistry(forcePunchPower, registry->LightSabPushing);
    }
}

// A fault in one step of the saber must not stop the match: it is logged and the step ends.
void lightsab::FixedUpdate() {
    try {
        SaberStep();
    } catch (const std::exception& fault) {
        engine::Log::Error(fault.what());
    }
}

void lightsab::SaberStep() {
    // The double blade keeps spinning on along the aim of the last step.
    if (DoubleActive)
        if (engine::Rigidbody2D* body = rb.Get())
            body->AddForceAtPosition(direction * (15.0f * kStep), body->position(), engine::ForceMode2D::Impulse);
    CloseHingeRange();
    Step();
}

void lightsab::TimedEffects() {
    if (Cooldown == 1 && MainSabre) SetEffectBox(forceEclairPower.Get(), false);
}

void lightsab::DrawPower() {
    if (powerAcitavtion) return;
    power = engine::Random::Range(0, kPowerDrawRange);
    if (power == kLightning) {
        powerAcitavtion = true;
        MeleeSpecials::Show(forceEclair, true);
        PlaySound(PowerAbilityElectric, 0.2f);
    } else if (power == kPush) {
        powerAcitavtion = true;
        MeleeSpecials::Show(forcePunch, true);
        PlaySound(PowerAbilityForcePunch, 0.6f);
    }
}

void lightsab::PerformSpecial() {
    if (!MainSabre) return;
    if (DoubleActive) {
        DoubleActive = false;
        ApplyForm(kSingle);
        DrawSecondSaber();
        MeleeSpecials::Show(doubleSabreApp, false);
    } else {
        DoubleActive = true;
        ApplyForm(kDouble);
        MeleeSpecials::Show(AutreSabre, false);
        MeleeSpecials::Show(doubleSabreApp, true);
    }
    if (powerAcitavtion) UnleashPower();
}

void lightsab::ApplyForm(const Form& form) {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) {
        box->offset = form.offset;
        box->size = form.size;
    }
    if (CollisionWeapon* hits = saberStat.Get()) {
        hits->DAMAGE = form.damage;
        hits->chocpowerMember = form.member;
        hits->chocpowerSmallMember = form.smallMember;
        hits->chocpowerWeapon = form.weapon;
    }
    hingeLimit_ = form.hingeLimit;
    if (engine::HingeJoint2D* hinge = mainHing.Get()) {
        hinge->useLimits = true;
        // A blade that lies outside the narrower range keeps its place; the range closes on it
        // step by step (see CloseHingeRange) instead of snapping it back in one step.
        const float open = std::min(std::max(form.hingeLimit, std::fabs(hinge->jointAngle())), kDouble.hingeLimit);
        hinge->limits = {-open, open};
    }
}

void lightsab::CloseHingeRange() {
    engine::HingeJoint2D* hinge = mainHing.Get();
    if (!hinge || hinge->limits.max <= hingeLimit_) return;
    const float reach = std::max(std::fabs(hinge->jointAngle()), hingeLimit_);
    const float open = std::max(hingeLimit_, std::min(hinge->limits.max - kRangeClosingPerStep, reach));
    hinge->limits = {-open, open};
}

// The second saber appears in the other hand, along the first one. Put at the first saber's own
// place, its grip lay a hand's reach or a blade's length from the hand it is pinned to, and the
// pin dragged it back across the fighter in one step, tearing that hand from its arm.
void lightsab::DrawSecondSaber() {
    engine::GameObject* other = AutreSabre.Get();
    if (!other) return;
    other->transform().SetRotation(transform().rotation());
    Player* fighter = Wielder();
    engine::HingeJoint2D* grip = other->GetComponent<engine::HingeJoint2D>();
    engine::Rigidbody2D* otherHand = fighter ? fighter->Hand2.Get() : nullptr;
    if (grip && otherHand) {
        other->SetActive(false);
        MeleeSpecials::AttachToLimb(*grip, otherHand);
        return;
    }
    other->transform().SetPosition(transform().position());
    other->SetActive(true);
}

void lightsab::UnleashPower() {
    powerAcitavtion = false;
    if (power == kLightning) {
        MeleeSpecials::Show(forceEclair, false);
        Unleash(forceEclairPower.Get(), PowerAbilityElectric, 0.7f);
    } else if (power == kPush) {
        MeleeSpecials::Show(forcePunch, false);
        Unleash(forcePunchPower.Get(), PowerAbilityForcePunch, 0.8f);
    }
}

// The power leaves the blade along the last aim; its picture points along its own y axis.
void lightsab::Unleash(engine::GameObject* effect, const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (!effect) return;
    const engine::Vec2 from = rb ? rb->position() : transform().position().xy();
    effect->transform().SetPositionAndRotation(from, MeleeSpecials::AimAngle(Power) - 90.0f);
    effect->SetActive(false);
    SetEffectBox(effect, true);
    effect->SetActive(true);
    PlaySound(clip, volume);
}

void lightsab::SetEffectBox(engine::GameObject* effect, bool enabled) {
    if (!effect) return;
    if (auto* box = effect->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(enabled);
}

}  // namespace Tumblekin
