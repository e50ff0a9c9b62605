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

    // Not a position: the horizontal chase velocity of the last update. Units: world units per second.
    float xpos = 0.0f;
    // Not a position: the vertical chase velocity of the last update. Units: world units per second.
    float ypos = 0.0f;
    // Not a time: the camera settles this far right of the first target. Units: world units.
    float delay = 0.0f;
    // Starting view size, then the last size computed before clamping. Units: world units (half the view height).
    float cameraSize = 20.0f;
    // Largest view size applied. Units: world units (half the view height).
    float maxCameraSize = 30.0f;
    // Smallest view size applied. Units: world units (half the view height).
    float minCameraSize = 5.0f;
    // The camera whose size this sets.
    engine::Handle<engine::Camera> cam;
    // Reserved; nothing reads it.
    float TwoPlayerFocusValue = 0.0f;  // reserved
    // The fighters' spread at which the view keeps its starting size; wider zooms out. Units: world units.
    float zoomAdjuster = 16.9f;
    // cameraSize at start. Units: world units (half the view height).
    float initialCameraSize = 0.0f;
    // The fighters' heads to keep in view; the first is the one chased.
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
