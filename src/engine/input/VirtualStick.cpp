/*
 * Keeps one synthetic finger in step with a direction, at most one event per Drive call: a press
 * at the centre, then moves, then a lift once the direction is zero or the centre has been
 * cleared.
 */
#include "VirtualStick.h"

#include "InputState.h"

namespace engine {

void VirtualStick::SetCentre(Vec2 centre, float radiusPixels) {
    set_ = true;
    centre_ = centre;
    radius_ = radiusPixels;
}

// The finger isn't lifted here; the next Drive call does that.
void VirtualStick::Clear() { set_ = false; }

void VirtualStick::Drive(Vec2 direction, InputState& state, std::vector<InputEvent>& out) {
    const bool wanted = set_ && direction.SqrLength() > 1e-8f;
    // A finger that ended elsewhere is forgotten without a second TouchUp, and a direction still
    // held presses anew.
    if (fingerId_ >= 0 && !state.IsFingerLive(fingerId_)) fingerId_ = -1;
    if (!wanted) {
        if (fingerId_ >= 0) out.push_back({InputEvent::Type::TouchUp, fingerId_, lastPosition_});
        fingerId_ = -1;
        return;
    }
    if (fingerId_ < 0) {
        fingerId_ = state.AllocateFingerId();
        lastPosition_ = centre_;
        out.push_back({InputEvent::Type::TouchDown, fingerId_, centre_});
        return;
    }
    // With centre (100, 100) and radius 50, direction (0, 2) is clamped to (0, 1) and gives (100,
    // 150).
    Vec2 target = centre_ + Vec2::ClampMagnitude(direction, 1.0f) * radius_;
    if (target == lastPosition_) return;
    lastPosition_ = target;
    out.push_back({InputEvent::Type::TouchMove, fingerId_, target});
}

}  // namespace engine
