/*
 * Runs a yoyo that is pulled along the aim, draws its string and blasts as its special.
 * PerformSpecial starts yoyoPower, ExtraCounters counts it down, and TimedEffects uses it with
 * Cooldown to choose between pinning and pulling. Collisions with weapons feed a separate brake
 * counter.
 */
#include "weapons/Yoyo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "fighters/Player.h"
#include "weapons/EffectObjects.h"
#include "weapons/ImpactEffect.h"
#include "weapons/MeleeSpecials.h"

namespace Tumblekin {

void Yoyo::Start() {
    WeaponBase::Start();
    ImpactEffect::Configure(gameObject(), kImpactPush, kImpactRadius);
    if (Player* fighter = Wielder()) Bras = fighter->Hand1;
    EffectObjects::MakeSibling(ExplosionYoyoCollider.Get(), transform());
}

void Yoyo::DrawString() {
    engine::LineRenderer* string = filDuYoyo.Get();
    engine::Rigidbody2D* hand = Bras.Get();
    if (!string || !hand) return;
    string->SetPositionCount(2);
    string->SetPosition(0, transform().position());
    string->SetPosition(1, hand->transform().position());
}

void Yoyo::LateUpdate() { DrawString(); }

// A clash with a weapon brakes the yoyo for a few steps.
void Yoyo::ExtraCounters() {
    DrawString();
    // There is no floor here: the count goes on below zero, so its reader tests for zero or less.
    yoyoPower -= 1;
    if (stopCounter <= 0) return;
    stopCounter -= 1;
    // With the cut of 1.3 at the hit, three steps leave about 0.28 of the speed, leaving other
    // forces aside.
    if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity(body->velocity() / 1.4f);
}

void Yoyo::PerformSpecial() {
    MeleeSpecials::Show(ExplosionYoyo, false);
    MeleeSpecials::Show(ExplosionYoyo, true);
    if (engine::GameObject* blast = ExplosionYoyoCollider.Get()) {
        // Switched off first, so the blast starts from inactive even if the last one is still out.
        blast->SetActive(false);
        MeleeSpecials::FireFrom(blast, transform());
    }
    yoyoPower = 30;
    MeleeSpecials::Paint(ImageIsReady.Get(), {0.7f, 0.7f, 0.7f, 1});
}

void Yoyo::TimedEffects() {
    engine::Rigidbody2D* body = rb.Get();
    if (!body) return;
    // Clearing must come before pinning. With the default values yoyoPower runs out after 30 steps
    // while the pin lasts about 50, so the next line has to freeze the body again on each step in
    // between. yoyoPower must also run out before the pin ends, or the body would stay frozen.
    if (yoyoPower <= 0) MeleeSpecials::ClearConstraints(body);
    if (Cooldown > kPinnedFrom) body->constraints = engine::RigidbodyConstraints2D::FreezeAll;
    else body->AddForce(direction * (speed * 1.2f * engine::Time::kFixedDeltaTime));
}

void Yoyo::ShowReady() {
    if (engine::TrailRenderer* ribbon = trail.Get()) {
        ribbon->startColor = IsBlue ? engine::Color{0, 1, 1, 1} : engine::Color{1, 1, 0, 1};
        ribbon->endColor = ribbon->startColor.WithAlpha(0.0f);
    }
    MeleeSpecials::Paint(ImageIsReady.Get(), IsBlue ? engine::Color{0, 0.3f, 1, 1} : engine::Color{1, 0.3f, 0, 1});
}

void Yoyo::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("arme")) return;
    if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity(body->velocity() / 1.3f);
    // A new hit restarts the three steps rather than adding to them.
    stopCounter = 3;
}

}  // namespace Tumblekin
