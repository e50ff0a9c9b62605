#pragma once

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

// Drives input from code: headless runs, tests and the autoplay bot. Calls
// queue events that the input system applies at the start of the next frame,
// producing exactly the Touch records a real finger would: Began on the first
// frame, Moved or Stationary while held, Ended for one frame, then gone.
// A press and release before the same frame still shows Began, then Ended.
class ScriptedInput {
public:
    // Puts a finger down; returns its fingerId as it will appear in Input::touches().
    static int Press(Vec2 screenPosition);
    static void Move(int fingerId, Vec2 screenPosition);
    static void Release(int fingerId);
    static void Cancel(int fingerId);
    static void ReleaseAll();

    static void PressKey(Key key);
    static void ReleaseKey(Key key);

    // The mouse: position and buttons (the left button is also a finger).
    static void MoveMouse(Vec2 screenPosition);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);

    // Holds a virtual stick deflected as a gamepad would (length up to 1; zero
    // lets go). stick 0 is the aim stick, 1 the duel's second stick. A stick on screen
    // follows it only while its centre is set (Input::SetVirtualStickCentre); stick 0 is
    // also the first pad's left stick that menus read (Input::gamepadStick).
    static void SetStickDirection(int stick, Vec2 direction);

    // Turns the mouse wheel by `notches` (positive scrolls up) on the next frame.
    static void TurnWheel(float notches);

    // Asks for "back" on the next frame, as Escape would.
    static void PressBack();
};

}  // namespace engine
