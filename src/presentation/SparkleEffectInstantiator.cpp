/*
 * Spawns sparkles at random points around this object while it is enabled. SpawnLoop calls Spawn
 * at a fixed interval, and Spawn places a copy and starts a Twinkle routine that scales it up and
 * down and finally destroys it.
 */
#include "presentation/SparkleEffectInstantiator.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Tumblekin {

void SparkleEffectInstantiator::OnEnable() { StartCoroutine(SpawnLoop()); }

// The sparkles are animated by this component's routines, so they stop with it.
void SparkleEffectInstantiator::OnDisable() { StopAllCoroutines(); }

engine::Routine SparkleEffectInstantiator::SpawnLoop() {
    while (true) {
        // Waiting first means that the first sparkle appears half a second after enabling.
        co_await engine::WaitForSecondsRealtime(kSpawnInterval);
        Spawn();
    }
}

void SparkleEffectInstantiator::Spawn() {
    // A template that is missing or not ready costs only this turn; the loop tries again after the
    // next interval.
    if (!sparkles || !sparkles->IsReady()) return;
    engine::GameObject* sparkle = engine::Instantiate(*sparkles, &transform());
    if (!sparkle) return;
    const engine::Vec2 offset = engine::Random::Of(engine::Random::Stream::Ui).InsideUnitCircle() * kSpawnRadius;
    // On a reward screen the sparkle is laid out by its rectangle, in the screen's units.
    if (auto* rect = sparkle->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(offset);
    } else {
        const engine::Vec3 centre = transform().position();
        sparkle->transform().SetPosition({centre.x + offset.x, centre.y + offset.y, centre.z});
    }
    // Starts at zero scale so the copy does not show at its template's size before Twinkle takes
    // over.
    sparkle->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    const float size = engine::Random::Of(engine::Random::Stream::Ui).Range(kMinSize, kMaxSize);
    if (gameObject().activeInHierarchy()) StartCoroutine(Twinkle(sparkle, size));
}

engine::Routine SparkleEffectInstantiator::Twinkle(engine::GameObject* sparkle, float size) {
    // The sparkle may be destroyed during a wait, so the routine keeps a handle and checks it
    // before each use.
    engine::Handle<engine::GameObject> handle(sparkle);
    auto scaleTo = [handle](float factor) {
        if (engine::GameObject* live = handle.Get()) live->transform().SetLocalScale({factor, factor, factor});
    };
    float elapsed = 0.0f;
    while (elapsed < kGrowSeconds + kShrinkSeconds) {
        const float grow = engine::Mathf::Clamp01(elapsed / kGrowSeconds);
        const float shrink = engine::Mathf::Clamp01((elapsed - kGrowSeconds) / kShrinkSeconds);
        // With size 1.2, 0.5 seconds gives 0.6 on the way up, and 1.25 seconds gives 0.9 on the
        // way down.
        scaleTo(size * (elapsed < kGrowSeconds ? grow : 1.0f - shrink));
        co_await engine::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // The loop can end before showing exactly zero, so the scale is set here. The copy then stays
    // invisible until it is destroyed.
    scaleTo(0.0f);
    co_await engine::WaitForSecondsRealtime(kLingerSeconds);
    if (engine::GameObject* live = handle.Get()) engine::Destroy(live);
}

}  // namespace Tumblekin
