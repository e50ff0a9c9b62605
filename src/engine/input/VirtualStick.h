#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/core/Math.h"

namespace engine {

class InputState;

// A keyboard- or gamepad-driven finger on an on-screen stick. While a
// direction is held the finger goes down on the stick's centre (so the stick
// sees an ordinary press), then moves to centre + direction * radius.
class VirtualStick {
public:
    void SetCentre(Vec2 centre, float radiusPixels);
    void Clear();
    bool isSet() const { return set_; }

    // Emits this frame's finger events for `direction` (length up to 1, zero lets go).
    void Drive(Vec2 direction, InputState& state, std::vector<InputEvent>& out);
    // The finger was cancelled or removed elsewhere; the next direction starts a new press.
    void ForgetFinger() { fingerId_ = -1; }
    int fingerId() const { return fingerId_; }

private:
    bool set_ = false;
    Vec2 centre_;
    float radius_ = 0.0f;
    int fingerId_ = -1;
    Vec2 lastPosition_;
};

}  // namespace engine
