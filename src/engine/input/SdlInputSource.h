#pragma once

#include <vector>

#include <map>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace engine {

class InputState;

// Reads the window's events into the input state: fingers, the mouse (its
// left button as one more finger), keys, gamepads, focus, size and quit.
class SdlInputSource {
public:
    SdlInputSource();
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // Drains SDL's queue. With `feedInput` false (during a replay) only quit and
    // resize are acted on, and the keys pressed are listed in `keysWhileReplaying`.
    void Poll(InputState& state, bool feedInput, std::vector<Key>* keysWhileReplaying = nullptr);
    // The gamepads' sticks: [0] drives the aim stick, [1] the duel's second stick.
    void ReadStickDirections(Vec2 out[2]) const;

private:
    void HandleWindowEvent(const SDL_Event& event, InputState& state, bool reportLifecycle);
    void HandleKey(const SDL_Event& event, InputState& state);
    void HandleMouse(const SDL_Event& event, InputState& state);
    void HandleFinger(const SDL_Event& event, InputState& state);
    void HandleController(const SDL_Event& event, InputState& state);
    Vec2 WindowSizeOf(unsigned windowId, const InputState& state) const;

    bool initialized_ = false;
    std::map<int, SDL_GameController*> controllers_;  // joystick instance id -> pad, in connection order by id
};

}  // namespace engine
