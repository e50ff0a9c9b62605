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

    engine::Handle<engine::UIImage> leftJoystickBackgroundImage;
    engine::Handle<engine::UIImage> rightJoystickBackgroundImage;
    bool leftJoystickAlwaysVisible = false;
    bool rightJoystickAlwaysVisible = false;
    engine::Handle<engine::UIImage> leftJoystickHandleImage;
    engine::Handle<engine::UIImage> rightJoystickHandleImage;
    engine::Handle<LeftJoystick> leftJoystick;
    engine::Handle<RightJoystick> rightJoystick;
    int leftSideFingerID = 0;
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
