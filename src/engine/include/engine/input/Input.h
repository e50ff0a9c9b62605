#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels with the
// origin at the bottom-left corner and y pointing up (the canvas's convention).
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // movement since the previous frame's report of this finger
    TouchPhase phase = TouchPhase::Began;
};

// The keys the game and the desktop shell look at.
enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Left, Right, Up, Down,
    Escape, Return, Space, Tab, Backspace, LeftShift, RightShift, LeftControl, RightControl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// The game's view of the player's hands, rebuilt once per frame by the
// InputSystem before any fixed step or Update runs. Every source (real
// fingers, the left mouse button, the keyboard/gamepad virtual sticks,
// ScriptedInput and replays) ends up as the same Touch records, so the
// on-screen sticks' own logic is the only path from a hand to a fighter.
class Input {
public:
    static const std::vector<Touch>& touches();
    static int touchCount();
    static const Touch& GetTouch(int index);  // index into touches(); out of range gives a Canceled touch with fingerId -1

    static bool GetKey(Key key);      // held this frame
    static bool GetKeyDown(Key key);  // went down this frame
    static bool GetKeyUp(Key key);    // went up this frame

    // The mouse (desktop only). The left button is also reported as a finger
    // in touches(); UI code reads touches() only so a click is not seen twice.
    static Vec2 mousePosition();
    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // The mouse wheel's turn this frame, in notches: positive away from the player (scroll up).
    static float mouseWheel();

    // True for the one frame in which Escape (or a gamepad's Back/B) was pressed:
    // pause in a match, back in menus.
    static bool BackPressed();

    // The aim stick tells input where it sits, so the arrow keys, WASD and a
    // gamepad's left stick can drive it as a virtual finger: the finger goes down
    // on the centre, then moves to centre + direction * radiusPixels.
    static void SetVirtualStickCentre(Vec2 screenPoint, float radiusPixels);
    static void ClearVirtualStick();
    // The second stick of the two-player duel (the left-hand one). While it is
    // set, WASD drives it and the arrows drive the first stick; it also follows
    // the second gamepad's left stick, or the first gamepad's right stick.
    static void SetSecondVirtualStick(Vec2 screenPoint, float radiusPixels);
    static void ClearSecondVirtualStick();

    // Gamepads connected right now (hot-plugged pads come and go). A pad's d-pad reports as the
    // arrow keys and its A button as Return, so menus move their focus with them.
    static int gamepadCount();
    static void SetGamepadCount(int count);  // engine side, and tests standing in for a pad
    // The first pad's left stick this frame (length up to 1, zero while it rests in its dead
    // zone), whether or not a stick on screen follows it: menus move their focus with it.
    // ScriptedInput::SetStickDirection(0, ...) stands in for it. Like the wheel, a recording
    // does not keep it.
    static Vec2 gamepadStick();

    // Screen size in pixels (for flipping SDL's top-down y). The input system
    // tracks the window; headless runs keep the default 1280x720.
    static Vec2 screenSize();
    static void SetScreenSize(Vec2 sizePixels);

    // Ends every finger with Canceled on the next frame (focus loss does this).
    static void CancelAllTouches();

    // Forgets every finger, key, stick and pending event (tests, app restart).
    static void Reset();
};

}  // namespace engine
