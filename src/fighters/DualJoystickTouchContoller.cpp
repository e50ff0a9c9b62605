/*
 * Turns raw touches into movements of two on-screen sticks. Each physics step FixedUpdate compares
 * the current touches with the ids kept in liveFingers_ and passes new fingers to FingerDown and
 * ended ones to FingerUp. FingerDown picks a side from the canvas position, notes the finger's id
 * for that side and lets PlaceStick move or show the stick; FingerUp matches that id to restore
 * the resting visibility. Start has to run first, because it looks up the knobs and sticks the
 * later steps use.
 */
#include "fighters/DualJoystickTouchContoller.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "fighters/LeftJoystick.h"
#include "fighters/RightJoystick.h"

namespace Tumblekin {
namespace {

// The knob is found by its place: it has to be the background's first child, so a child put before
// it in the layout would be taken instead.
engine::UIImage* FirstChildImage(engine::UIImage* background) {
    if (!background || background->transform().childCount() == 0) return nullptr;
    return background->transform().GetChild(0)->gameObject().GetComponent<engine::UIImage>();
}

engine::RectTransform* RectOf(engine::UIImage* image) {
    return image ? image->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void DualJoystickTouchContoller::Start() {
    engine::UIImage* left = leftJoystickBackgroundImage.Get();
    leftJoystick = left ? left->gameObject().GetComponent<LeftJoystick>() : nullptr;
    if (!leftJoystick) {
        engine::Log::Error("There is no LeftJoystick script attached to the Left Joystick game object.");
    } else {
        left->SetEnabled(leftJoystickAlwaysVisible);
    }
    // Replaces any knob set by content, because this field is also in the registered field list.
    leftJoystickHandleImage = FirstChildImage(left);
    if (!leftJoystickHandleImage) {
        engine::Log::Error("There is no left joystick handle image attached to this script.");
    } else {
        leftJoystickHandleImage->SetEnabled(leftJoystickAlwaysVisible);
    }

    // The right side is set up on its own, so a missing left stick does not stop it.
    engine::UIImage* right = rightJoystickBackgroundImage.Get();
    rightJoystick = right ? right->gameObject().GetComponent<RightJoystick>() : nullptr;
    if (!rightJoystick) {
        engine::Log::Error("There is no RightJoystick script attached to Right Joystick game object.");
    } else {
        right->SetEnabled(rightJoystickAlwaysVisible);
    }
    rightJoystickHandleImage = FirstChildImage(right);
    if (!rightJoystickHandleImage) {
        engine::Log::Error("There is no right joystick handle attached to this script.");
    } else {
        rightJoystickHandleImage->SetEnabled(rightJoystickAlwaysVisible);
    }
}

// A finger counts as just begun in the first step that sees it, so a press in a frame without a
// physics step is not lost.
void DualJoystickTouchContoller::FixedUpdate() {
    // Starts empty each step, so an ended id drops out and counts as new when a later touch uses
    // it again.
    std::set<int> live;
    for (const engine::Touch& touch : engine::Input::touches()) {
        const bool ended = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        // A finger pressed and lifted between two steps is first seen as ended, so it gets
        // FingerUp without a FingerDown.
        if (!ended && !liveFingers_.count(touch.fingerId)) FingerDown(touch.fingerId, touch.position);
        if (ended) {
            FingerUp(touch.fingerId);
        } else {
            live.insert(touch.fingerId);
        }
    }
    liveFingers_ = std::move(live);
}

// Positions are canvas units from the screen's bottom-left corner. A touch exactly on the centre
// line belongs to neither stick.
void DualJoystickTouchContoller::FingerDown(int fingerId, engine::Vec2 screenPosition) {
    engine::UIImage* anyBackground = leftJoystickBackgroundImage ? leftJoystickBackgroundImage.Get()
                                                                 : rightJoystickBackgroundImage.Get();
    const engine::Canvas* canvas = anyBackground ? engine::Canvas::RootOf(anyBackground->gameObject()) : nullptr;
    // Without a canvas both the size and the position stay in pixels, so the comparison below
    // never mixes units.
    const engine::Vec2 screen = canvas ? canvas->canvasSize() : engine::Input::screenSize();
    const engine::Vec2 position = canvas ? canvas->ScreenToCanvasPoint(screenPosition) : screenPosition;
    // The width is cut to a whole number before halving: a width of 1081 gives 540, not 540.5.
    const float half = static_cast<float>(static_cast<int>(screen.x) / 2);
    bool placed = false;
    if (position.x < half) {
        // Noted even when no stick gets placed. A second finger on this half takes the id over,
        // and the first one's lift then no longer matches this side.
        leftSideFingerID = fingerId;
        LeftJoystick* stick = leftJoystick.Get();
        Side side{leftJoystickBackgroundImage.Get(), leftJoystickHandleImage.Get(),
                  stick && stick->joystickStaysInFixedPosition};
        engine::RectTransform* rect = RectOf(side.background);
        // The limits are for the stick's right edge: at least one stick width keeps its left edge
        // on screen, and at most half keeps it out of the right side.
        placed = PlaceStick(side, position, rect ? rect->rect().width : 0.0f, half, screen);
    } else if (position.x > half) {
        rightSideFingerID = fingerId;
        RightJoystick* stick = rightJoystick.Get();
        Side side{rightJoystickBackgroundImage.Get(), rightJoystickHandleImage.Get(),
                  stick && stick->joystickStaysInFixedPosition};
        engine::RectTransform* rect = RectOf(side.background);
        placed = PlaceStick(side, position, half + (rect ? rect->rect().width : 0.0f), screen.x, screen);
    }
    // The press was dealt out before the stick came under it: a finger nothing took is handed to
    // the stick now, so it steers from its first touch.
    if (placed && !engine::EventSystem::IsPointerCaptured(fingerId))
        engine::EventSystem::PointerDown(fingerId, screenPosition);
}

bool DualJoystickTouchContoller::PlaceStick(const Side& side, engine::Vec2 touch, float minX, float maxX,
                                            engine::Vec2 screen) {
    engine::RectTransform* rect = RectOf(side.background);
    if (!rect) return false;
    const engine::Rect size = rect->rect();
    if (!side.fixed) {
        // PlaceStick works with the bottom-right corner. For a 200 by 200 stick and a touch at
        // (300, 250) the corner is (400, 150), which centres the stick on the finger.
        engine::Vec2 corner{touch.x + size.width / 2.0f, touch.y - size.height / 2.0f};
        // The lower limit is applied last and wins if the stick is wider than its range. On the
        // left a touch at x 50 gives 150, raised to 200, so the stick's left edge sits at 0.
        corner.x = std::max(std::min(corner.x, maxX), minX);
        corner.y = std::max(std::min(corner.y, screen.y - size.height), 0.0f);
        rect->MoveBottomRightOnCanvasTo(corner);
        Show(side, true);
        return true;
    }
    // A fixed stick is shown only when the touch lands on it, edges included. The result is false
    // even then, so FingerDown does not send a second press for a stick that did not move.
    const engine::Vec2 at = rect->BottomRightOnCanvas();
    const bool inside = at.x - size.width <= touch.x && touch.x <= at.x && at.y <= touch.y && touch.y <= at.y + size.height;
    if (inside) Show(side, true);
    return false;
}

void DualJoystickTouchContoller::FingerUp(int fingerId) {
    // Both sides are tested because one id can stand in both fields, when a finger number used on
    // one half is later used on the other. Show ignores the fixed flag, so false is only a filler
    // here.
    if (fingerId == leftSideFingerID)
        Show({leftJoystickBackgroundImage.Get(), leftJoystickHandleImage.Get(), false}, leftJoystickAlwaysVisible);
    if (fingerId == rightSideFingerID)
        Show({rightJoystickBackgroundImage.Get(), rightJoystickHandleImage.Get(), false}, rightJoystickAlwaysVisible);
}

void DualJoystickTouchContoller::Show(const Side& side, bool shown) {
    if (side.background) side.background->SetEnabled(shown);
    if (side.knob) side.knob->SetEnabled(shown);
}

}  // namespace Tumblekin
