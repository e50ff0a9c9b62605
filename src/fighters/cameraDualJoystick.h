#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "state/Tuned.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Tumblekin {

// The match camera: chases the first of its targets (the human fighter's head) and zooms out as
// the fighters spread apart.
class cameraDualJoystick : public engine::Component {
public:
    const char* TypeName() const override { return "cameraDualJoystick"; }

    float xpos = 0.0f;
    float ypos = 0.0f;
    float delay = 0.0f;
    float cameraSize = 20.0f;
    float maxCameraSize = 30.0f;
    float minCameraSize = 5.0f;
    engine::Handle<engine::Camera> cam;
    float TwoPlayerFocusValue = 0.0f;  // reserved
    float zoomAdjuster = 16.9f;
    float initialCameraSize = 0.0f;
    std::vector<engine::Handle<engine::Transform>> targets;

    // Gain of the chase, per second: the gap to the target shrinks exponentially.
    static inline const Tuned<float> kChaseGain{"fighters", "cameraDualJoystick", "chaseGain", 3.0f};

    void Start() override;
    void Update() override;

    void UpdateTargets(float frameSeconds);
    void RemoveTarget(const engine::Transform* target);
    void CameraShake(float duration, float magnitude);
    // The orthographic size the camera shows for the current targets.
    float AppliedSize() const;

private:
    engine::Routine Shake(float duration, float magnitude);
    float Spread() const;
};

}  // namespace Tumblekin
