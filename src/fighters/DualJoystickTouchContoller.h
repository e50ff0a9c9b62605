#pragma once

#include <set>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class UIImage;
}

namespace Tumblekin {

class LeftJoystick;
class RightJoystick;

// Places the two sticks of the shared-screen layout under the thumbs: a finger that goes down on
// the left half brings the left stick there, on the right half the right stick.
class DualJoystickTouchContoller : public engine::Component {
public:
    const char* TypeName() const override { return "DualJoystickTouchContoller"; }

    // Background of the left-half stick.
    engine::Handle<engine::UIImage> leftJoystickBackgroundImage;
    // Background of the right-half stick.
    engine::Handle<engine::UIImage> rightJoystickBackgroundImage;
    // Keep the left stick shown while no finger is on it.
    bool leftJoystickAlwaysVisible = false;
    // Keep the right stick shown while no finger is on it.
    bool rightJoystickAlwaysVisible = false;
    // Knob of the left stick, found on start.
    engine::Handle<engine::UIImage> leftJoystickHandleImage;
    // Knob of the right stick, found on start.
    engine::Handle<engine::UIImage> rightJoystickHandleImage;
    // The left stick, found on its background on start.
    engine::Handle<LeftJoystick> leftJoystick;
    // The right stick, found on its background on start.
    engine::Handle<RightJoystick> rightJoystick;
    // The finger that last went down on the left half of the screen.
    int leftSideFingerID = 0;
    // The finger that last went down on the right half of the screen.
    int rightSideFingerID = 0;

    void Start() override;
    void FixedUpdate() override;

    // The touch rules (tests call them directly): a finger down at a screen pixel, and up.
    void FingerDown(int fingerId, engine::Vec2 position);
    void FingerUp(int fingerId);

private:
    struct Side {
        engine::UIImage* background;
        engine::UIImage* knob;
        bool fixed;
    };
    // True when the stick was moved under the touch (a stick that is not fixed).
    bool PlaceStick(const Side& side, engine::Vec2 touch, float minX, float maxX, engine::Vec2 screen);
    static void Show(const Side& side, bool shown);

    std::set<int> liveFingers_;
};

}  // namespace Tumblekin
