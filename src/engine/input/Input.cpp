/*
 * Answers the game's input queries by reading one shared InputState, and passes the few settings
 * the game makes (virtual sticks, screen size, gamepad count) back into it. Nothing is cached
 * here, so each answer reflects the state at the moment of the call. Indices are checked before
 * they reach the arrays or the touch list.
 */
#include "engine/input/Input.h"

#include "InputState.h"
#include "engine/input/InputEvents.h"

namespace engine {
namespace {

InputState& State() { return InputState::Get(); }

size_t KeyIndex(Key key) {
    auto index = static_cast<size_t>(key);
    // A value outside the enum falls back to slot 0 instead of indexing past the key arrays.
    return index < static_cast<size_t>(Key::Count) ? index : 0;
}

bool ValidButton(int button) { return button >= 0 && button < 3; }

}  // namespace

const std::vector<Touch>& Input::touches() { return State().touches; }

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

const Touch& Input::GetTouch(int index) {
    // Static because the function returns a reference, which must still be valid after the return.
    static const Touch kNoTouch{-1, {}, {}, TouchPhase::Canceled};
    const auto& list = State().touches;
    if (index < 0 || index >= static_cast<int>(list.size())) return kNoTouch;
    return list[static_cast<size_t>(index)];
}

// The down flag counts too, so a key whose held flag is already off still reads as held while its
// press is being reported.
bool Input::GetKey(Key key) { return State().keysHeld[KeyIndex(key)] || State().keysDown[KeyIndex(key)]; }
bool Input::GetKeyDown(Key key) { return State().keysDown[KeyIndex(key)]; }
bool Input::GetKeyUp(Key key) { return State().keysUp[KeyIndex(key)]; }

Vec2 Input::mousePosition() { return State().mousePosition; }

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && (State().mouseHeld[size_t(button)] || State().mouseDown[size_t(button)]);
}
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && State().mouseDown[size_t(button)]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && State().mouseUp[size_t(button)]; }

float Input::mouseWheel() { return State().wheel; }

bool Input::BackPressed() { return State().backPressed; }

void Input::SetVirtualStickCentre(Vec2 screenPoint, float radiusPixels) {
    State().sticks[0].SetCentre(screenPoint, radiusPixels);
}
void Input::ClearVirtualStick() { State().sticks[0].Clear(); }
void Input::SetSecondVirtualStick(Vec2 screenPoint, float radiusPixels) {
    State().sticks[1].SetCentre(screenPoint, radiusPixels);
}
void Input::ClearSecondVirtualStick() { State().sticks[1].Clear(); }

int Input::gamepadCount() { return State().gamepadCount; }
void Input::SetGamepadCount(int count) { State().gamepadCount = count; }
Vec2 Input::gamepadStick() { return State().padStick; }

Vec2 Input::screenSize() { return State().screenSize; }
void Input::SetScreenSize(Vec2 sizePixels) { State().screenSize = sizePixels; }

void Input::CancelAllTouches() { State().CancelAllFingers(); }

void Input::Reset() {
    // The window events live in a record of their own, so a full reset has to clear both.
    State().Reset();
    InputEvents::Reset();
}

}  // namespace engine
