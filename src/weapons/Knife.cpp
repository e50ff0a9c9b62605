/*
 * Throws a blade along the last aim and draws a fading line from the throw point to the knife.
 * PerformSpecial counts throws in numberOfUlt to choose between the short and long cooldown, and
 * sets timeSlach, which TimedEffects counts down while it moves the line's far end.
 */
#include "weapons/Knife.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/EffectObjects.h"
#include "weapons/ImpactEffect.h"
#include "weapons/MeleeSpecials.h"

namespace Tumblekin {

void Knife::Start() {
    ImageIsReady = GetComponent<engine::SpriteRenderer>();
    ImpactEffect::Configure(gameObject(), kImpactPush, kImpactRadius);
    WeaponBase::Start();
}

void Knife::ShowReady() {
    const engine::Color ready = ReadyColour();
    MeleeSpecials::Paint(GetComponent<engine::SpriteRenderer>(), ready);
    MeleeSpecials::Paint(ImageIsReady.Get(), ready);
}

void Knife::PerformSpecial() {
    // A blade that is still active is left to finish its flight, but the release counts as a throw
    // all the same.
    if (engine::GameObject* slice = SliceKnife.Get(); slice && !slice->activeInHierarchy()) {
        MeleeSpecials::FireFrom(slice, transform());
        MeleeSpecials::Impulse(slice, Power * kThrowImpulse);
    }
    numberOfUlt += 1;
    Cooldown = kQuickCooldown;
    if (engine::LineRenderer* trace = TraceKnife.Get()) {
        const engine::Vec3 here = transform().position();
        trace->SetPositionCount(2);
        trace->SetPosition(0, here);
        // Both ends start at one point, so the line has no length until TimedEffects moves point
        // 1.
        trace->SetPosition(1, here);
        trace->startWidth = 1.0f;
        trace->endWidth = 1.0f;
        trace->SetEnabled(true);
    }
    timeSlach = kSlashSteps;
    // Throws 1 and 2 keep the 20-step cooldown; throw 3 replaces it with 250 and restarts the
    // count.
    if (numberOfUlt == kThrowsPerRound) {
        MeleeSpecials::Paint(ImageIsReady.Get(), engine::Color::White());
        Cooldown = kLongCooldown;
        numberOfUlt = 0;
    }
}

// The slash line stretches after the knife while it flies, then thins out and disappears.
void Knife::TimedEffects() {
    engine::LineRenderer* trace = TraceKnife.Get();
    if (timeSlach > 0) {
        timeSlach -= 1;
        if (trace) trace->SetPosition(1, transform().position());
    }
    if (!trace || trace->endWidth <= 0.0f) return;
    // Thinning starts at once, not after the following ends: startWidth falls from 1 to about 0.08
    // on the 18th step, which hides the line while timeSlach is still running.
    trace->endWidth -= 0.05f;
    trace->startWidth -= 0.051f;
    if (trace->startWidth < 0.1f) trace->SetEnabled(false);
}

}  // namespace Tumblekin
