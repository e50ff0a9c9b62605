/*
 * Lets code stand in for a player by writing fingers, keys, mouse, back and wheel into the one
 * shared InputState. Most methods append an event to its queue, while stick directions and wheel
 * notches are stored there as plain values. Press hands out the finger id that Move, Release and
 * Cancel expect back.
 */
#include "engine/input/ScriptedInput.h"

#include "InputState.h"

namespace engine {
namespace {

using Type = InputEvent::Type;
InputState& State() { return InputState::Get(); }

}  // namespace

int ScriptedInput::Press(Vec2 screenPosition) {
    int id = State().AllocateFingerId();
    State().Queue({Type::TouchDown, id, screenPosition});
    return id;
}

void ScriptedInput::Move(int fingerId, Vec2 screenPosition) { State().Queue({Type::TouchMove, fingerId, screenPosition}); }

void ScriptedInput::Release(int fingerId) {
    // Lifts at the finger's latest position: a move queued just before counts.
    State().Queue({Type::TouchUp, fingerId, State().LastQueuedPosition(fingerId)});
}

void ScriptedInput::Cancel(int fingerId) { State().Queue({Type::TouchCancel, fingerId, {}}); }

void ScriptedInput::ReleaseAll() {
    // Each lift goes through Release, so every finger ends at its own last queued position.
    for (int id : State().LiveFingerIds()) Release(id);
}

void ScriptedInput::PressKey(Key key) { State().Queue({Type::KeyDown, static_cast<int>(key), {}}); }
void ScriptedInput::ReleaseKey(Key key) { State().Queue({Type::KeyUp, static_cast<int>(key), {}}); }

void ScriptedInput::MoveMouse(Vec2 screenPosition) {
    InputState& state = State();
    state.Queue({Type::MouseMove, 0, screenPosition});
    // The pointer drags its finger along only between a left press and its release.
    if (state.mouseFingerId >= 0) state.Queue({Type::TouchMove, state.mouseFingerId, screenPosition});
}

void ScriptedInput::PressMouseButton(int button) {
    InputState& state = State();
    Vec2 at = state.PendingMousePosition();
    state.Queue({Type::MouseDown, button, at});
    // The left button doubles as a finger. The check on mouseFingerId keeps a second press from
    // starting another finger while one is still down.
    if (button == 0 && state.mouseFingerId < 0) {
        state.mouseFingerId = state.AllocateFingerId();
        state.Queue({Type::TouchDown, state.mouseFingerId, at});
    }
}

void ScriptedInput::ReleaseMouseButton(int button) {
    InputState& state = State();
    Vec2 at = state.PendingMousePosition();
    state.Queue({Type::MouseUp, button, at});
    if (button == 0 && state.mouseFingerId >= 0) {
        state.Queue({Type::TouchUp, state.mouseFingerId, at});
        // With the id back at -1, later mouse moves stop sending TouchMove and the next left press
        // allocates a new finger.
        state.mouseFingerId = -1;
    }
}

void ScriptedInput::SetStickDirection(int stick, Vec2 direction) {
    // The index goes straight into the array below, so anything but 0 or 1 is dropped here.
    if (stick < 0 || stick > 1) return;
    State().scriptedStickDirection[size_t(stick)] = direction;
}

void ScriptedInput::PressBack() { State().Queue({Type::Back, 0, {}}); }

// Notches add up: from zero, calls with 1 and 0.5 leave 1.5 queued.
void ScriptedInput::TurnWheel(float notches) { State().wheelQueued += notches; }

}  // namespace engine
