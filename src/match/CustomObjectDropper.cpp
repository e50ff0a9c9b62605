/*
 * Drops random templates into a box while a countdown lasts. Start checks the set-up and launches
 * the DropWhileActive coroutine, which waits for the match and then calls Drop in a loop. Update
 * runs the countdown separately; the two share activeTimeInSeconds.
 */
#include "match/CustomObjectDropper.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "match/MatchStarted.h"

namespace Tumblekin {
namespace {

// Orders the ends first, so box corners may come either way round: 4 and -2 draw from Range(-2,
// 4).
float Between(float a, float b) { return a < b ? engine::Random::Range(a, b) : engine::Random::Range(b, a); }

}  // namespace

// One empty entry fails the whole list, so Drop can dereference whichever it picks.
bool CustomObjectDropper::HasTemplates() const {
    for (const auto& source : objectToDrop)
        if (!source) return false;
    return !objectToDrop.empty();
}

void CustomObjectDropper::Start() {
    if (!HasTemplates()) {
        engine::Log::Error("CustomObjectDropper on \"" + gameObject().Path() +
                           "\": objectToDrop is empty or names a missing template; the map drops nothing");
        return;
    }
    if (delay <= 0.0f) {
        engine::Log::Error("CustomObjectDropper on \"" + gameObject().Path() +
                           "\": delay must be above 0 seconds; the map drops nothing");
        return;
    }
    StartCoroutine(DropWhileActive());
}

void CustomObjectDropper::Update() {
    if (activeTimeInSeconds > 0.0f) activeTimeInSeconds -= engine::Time::deltaTime();
}

engine::Routine CustomObjectDropper::DropWhileActive() {
    while (!MatchHasStarted()) co_await engine::WaitFrames(1);
    co_await engine::WaitForSeconds(startingDelay);
    // A dropper whose time ran out while the fighters stood frozen still drops once.
    do {
        Drop();
        // The time is tested after this wait: with 2.5 seconds left at the first drop and a delay
        // of 1, three drops fall.
        co_await engine::WaitForSeconds(delay);
    } while (activeTimeInSeconds > 0.0f);
}

engine::GameObject* CustomObjectDropper::Drop() {
    if (!HasTemplates()) return nullptr;
    const engine::Vec3 point{Between(startPoint.x, endPoint.x), Between(startPoint.y, endPoint.y),
                             Between(startPoint.z, endPoint.z)};
    const auto& source = objectToDrop[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(objectToDrop.size())))];
    engine::GameObject* copy = engine::Instantiate(*source, engine::Vec2{point.x, point.y}, 0.0f, &transform());
    // Instantiate took only x and y; this adds the z.
    if (copy) copy->transform().SetPosition(point);
    return copy;
}

}  // namespace Tumblekin
