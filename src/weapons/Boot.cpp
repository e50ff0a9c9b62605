/*
 * Fits the boots to the fighter and runs their jump and stomp. Start speeds up both thighs, takes
 * the head as the body to push and joins the second boot to the other foot. PerformSpecial throws
 * the head upward and sets GoOn, which lets the next collision fire the stomp; that collision or
 * ShowReady clears it again.
 */
#include "weapons/Boot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/TrailRenderer.h"
#include "fighters/Jambe.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/ImpactEffect.h"
#include "weapons/MeleeSpecials.h"

namespace Tumblekin {

void Boot::Start() {
    WeaponBase::Start();
    Player* fighter = Wielder();
    // Without a wielder the legs, the head, the impact effect and the second boot all stay unset.
    if (!fighter) return;
    if (Jambe* thigh = fighter->Thigh1.Get()) thigh->revSpeed = kKickSpeed;
    if (Jambe* thigh = fighter->Thigh2.Get()) thigh->revSpeed = kKickSpeed;
    DirPlayer = fighter->playerDirection;
    ImpactEffect::Configure(gameObject(), kImpactPush, kImpactRadius);
    // The jump in PerformSpecial pushes rb, so from here on it lifts the fighter by the head and
    // not by the boot.
    rb = fighter->Head;
    // The stomp stays where the boot landed instead of following the foot.
    if (engine::GameObject* stomp = ExplosionYoyo.Get()) stomp->transform().SetParent(MeleeSpecials::FighterRoot(fighter), true);
    if (engine::HingeJoint2D* second = secondBoot.Get()) {
        EffectObjects::MakeSibling(&second->gameObject(), transform());
        MeleeSpecials::AttachToLimb(*second, fighter->Foot2.Get());
    }
}

void Boot::TakeRegistryEffects() {
    if (CustomEffectsManager* registry = MeleeSpecials::Registry())
        MeleeSpecials::TakeFromRegistry(ExplosionYoyo, registry->bootExplosion);
}

void Boot::SetTrailColour(engine::Color colour) {
    if (engine::TrailRenderer* ribbon = trail.Get()) {
        ribbon->startColor = colour;
        // The trail fades out along its length by keeping the colour and dropping alpha to 0.
        ribbon->endColor = colour.WithAlpha(0.0f);
    }
}

void Boot::PerformSpecial() {
    yoyoPower = 30;
    SetTrailColour(engine::Color::White());
    if (engine::Rigidbody2D* head = rb.Get()) head->AddForce({0.0f, kJumpImpulse}, engine::ForceMode2D::Impulse);
    GoOn = true;
}

void Boot::ShowReady() {
    SetTrailColour(IsBlue ? engine::Color{0, 1, 1, 1} : engine::Color{1, 1, 0, 1});
    // A jump that has met no contact by now loses its stomp.
    GoOn = false;
}

// The first landing after the jump stomps.
void Boot::OnCollisionEnter2D(engine::Collision2D&) {
    if (!GoOn) return;
    // Cleared before the test below, so landing while the last stomp is still active uses up the
    // jump without a second blast.
    GoOn = false;
    if (MeleeSpecials::IsActive(ExplosionYoyo)) return;
    PlaySound(PowerAbilityExplosion);
    MeleeSpecials::FireFrom(ExplosionYoyo.Get(), transform());
}

}  // namespace Tumblekin
