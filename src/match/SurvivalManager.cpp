/*
 * Keeps the survival kill count, shows it, and flashes a glow on each kill. The glow is a
 * coroutine spread over frames, and a generation number makes sure only the newest one writes the
 * icon's alpha.
 */
#include "match/SurvivalManager.h"
#include "state/SaturatingCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Tumblekin {

void SurvivalManager::Awake() {
    instance = this;
    ShowCount();
}

void SurvivalManager::OnDestroy() {
    // Another manager may have taken over the instance already, and it must not be cleared.
    if (instance.Get() == this) instance = nullptr;
}

void SurvivalManager::OnEnemyDeath() {
    engine::Log::Info("Enemy Death");
    SaturatingCounter::Increment(deathCounter);
    ShowCount();
    // A new kill restarts the glow; the older glow sees it is outdated and stops.
    ++glowGeneration_;
    StartCoroutine(Glow());
}

void SurvivalManager::ShowCount() {
    engine::UIText* text = DeathCounter.Get();
    if (!text) return;
    char digits[16];
    // Pads to two digits: 7 shows as 07, while 123 stays whole.
    std::snprintf(digits, sizeof digits, "%02d", deathCounter);
    text->SetText(digits);
}

float SurvivalManager::GlowAlpha(float t) {
    const float d = kGlowSeconds;
    const float h = d / 2.0f;
    // Wraps t into one period. The result climbs from 0 to a peak equal to d at half time, then
    // falls back: for d = 1, t = 0.25 gives 0.5 and t = 0.5 gives 1.
    const float p = t - d * std::floor(t / d);
    return (h - std::fabs(std::clamp(p, 0.0f, d) - h)) * 2.0f;
}

engine::Routine SurvivalManager::Glow() {
    const int generation = glowGeneration_;
    SetGlowAlpha(0.0f);
    float t = 0.0f;
    while (t < kGlowSeconds) {
        co_await engine::NextFrame();
        // Checked right after waking, before any alpha is written over the newer glow's.
        if (generation != glowGeneration_) co_return;
        t += engine::Time::deltaTime();
        SetGlowAlpha(t < kGlowSeconds ? GlowAlpha(t) : 0.0f);
    }
    SetGlowAlpha(0.0f);
}

void SurvivalManager::SetGlowAlpha(float alpha) {
    engine::UIImage* icon = DeathCounterGlowIcon.Get();
    if (!icon) return;
    engine::Color color = icon->color;
    color.a = alpha;
    icon->color = color;
}

}  // namespace Tumblekin
