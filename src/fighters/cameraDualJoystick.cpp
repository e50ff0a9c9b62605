/*
 * Moves the match camera towards its first target and sets the view size from how far apart the
 * targets are. Update decides whether the frame counts, UpdateTargets moves the transform and
 * stores an unclamped cameraSize, and AppliedSize clamps that for the engine camera. Shake is a
 * coroutine that writes the position directly.
 */
#include "fighters/cameraDualJoystick.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "match/CustomGameManager.h"

namespace Tumblekin {

void cameraDualJoystick::Start() {
    if (engine::Camera* camera = cam.Get()) camera->orthographicSize = cameraSize;
    // Kept apart because UpdateTargets overwrites cameraSize; computing the zoom from its own last
    // result would compound it.
    initialCameraSize = cameraSize;
}

// In the boss and two-player modes the camera waits for the match to start.
void cameraDualJoystick::Update() {
    CustomGameManager* manager = CustomGameManager::Existing();
    const bool started = manager && manager->gameStarted;
    const Constants mode = manager ? manager->currentGameMode : Constants::MainMenu;
    if (started || (mode != Constants::BossMode && mode != Constants::TwoPlayerMode))
        UpdateTargets(engine::Time::deltaTime());
}

void cameraDualJoystick::UpdateTargets(float frameSeconds) {
    if (targets.empty()) return;
    engine::Transform* first = targets.front().Get();
    // Without the first target both chase and zoom stand still, even if other targets resolve.
    if (!first) return;
    const engine::Vec3 own = transform().position();
    const engine::Vec3 target = first->position();
    xpos = (delay + (target.x - own.x)) * kChaseGain;
    ypos = (target.y - own.y) * kChaseGain;
    transform().Translate(transform().right() * (xpos * frameSeconds));
    transform().Translate(transform().up() * (ypos * frameSeconds));

    // From 20 with zoomAdjuster 16.9, two targets 20.9 apart give 20 - (16.9 - 20.9) / 2 = 22.
    cameraSize = initialCameraSize - (zoomAdjuster - Spread()) / static_cast<float>(targets.size());
    if (engine::Camera* camera = cam.Get()) camera->orthographicSize = AppliedSize();
}

float cameraDualJoystick::AppliedSize() const { return std::max(minCameraSize, std::min(cameraSize, maxCameraSize)); }

// Tests each pair once and skips handles that resolve to nothing. One target gives 0, so the
// defaults compute 20 - 16.9 = 3.1, which AppliedSize raises to 5.
float cameraDualJoystick::Spread() const {
    float widest = 0.0f;
    for (size_t i = 0; i < targets.size(); ++i) {
        const engine::Transform* a = targets[i].Get();
        if (!a) continue;
        for (size_t j = i + 1; j < targets.size(); ++j) {
            const engine::Transform* b = targets[j].Get();
            if (b) widest = std::max(widest, (a->position() - b->position()).Length());
        }
    }
    return widest;
}

// Compares resolved pointers, so passing null drops the entries whose object is gone.
void cameraDualJoystick::RemoveTarget(const engine::Transform* target) {
    targets.erase(std::remove_if(targets.begin(), targets.end(),
                                 [target](const engine::Handle<engine::Transform>& t) { return t.Get() == target; }),
                  targets.end());
}

void cameraDualJoystick::CameraShake(float duration, float magnitude) { StartCoroutine(Shake(duration, magnitude)); }

// Runs after the frame's chase, so while it lasts it overrides the chase; at its end the camera
// returns to where the shake began.
engine::Routine cameraDualJoystick::Shake(float duration, float magnitude) {
    const engine::Vec3 start = transform().position();
    float elapsed = 0.0f;
    while (elapsed < duration) {
        const float a = engine::Random::Of(engine::Random::Stream::Ui).Range(-1.0f, 1.0f);
        const float b = engine::Random::Of(engine::Random::Stream::Ui).Range(-1.0f, 1.0f);
        transform().SetPosition({start.x + a * magnitude, start.y + b * magnitude, start.z});
        elapsed += engine::Time::deltaTime();
        co_await engine::WaitFrames(1);
    }
    transform().SetPosition(start);
}

}  // namespace Tumblekin
