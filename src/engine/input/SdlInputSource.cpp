/*
 * Translates SDL events into the engine's own input events and lifecycle calls. Poll drains the
 * SDL queue and passes each event it acts on to a handler, which queues the result on the
 * InputState it was given. Positions are turned from SDL's top-left origin to a bottom-left one on
 * the way. Gamepads opened by HandleController stay in controllers_ until they are unplugged or
 * the object dies, and ReadStickDirections reads their axes directly instead of waiting for
 * events. If the constructor fails to start SDL's subsystems, Poll does nothing.
 */
#include "SdlInputSource.h"

#include <SDL.h>

#include <cmath>

#include "InputState.h"
#include "engine/core/Log.h"
#include "engine/input/AppLifecycle.h"
#include "engine/input/InputEvents.h"

namespace engine {
namespace {

using Type = InputEvent::Type;

// A resting thumb never lies exactly at zero; below this the stick lets go.
constexpr float kStickDeadZone = 0.2f;

// Letters, the digits 1 to 9 and the function keys are mapped by their distance from the start of
// the range, so SDL_SCANCODE_C becomes Key::A + 2. This needs the Key enumerators to run in the
// same unbroken order as SDL's scancodes. Keys without a counterpart come back as Unknown, which
// callers drop.
Key KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
        // SDL places 0 after 9, so it can't join the range that starts at 1.
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        default: return Key::Unknown;
    }
}

// SDL numbers the buttons left, middle, right, while the engine wants left, right, middle, so a
// plain subtraction would swap two of them. Other buttons give -1, which HandleMouse ignores.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

float AxisValue(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    // SDL axes run from -32768 to 32767, so a full negative push lands a hair below -1. StickOf
    // clamps the length afterwards.
    return static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
}

// SDL's y axis points down; the stick reads up as positive.
Vec2 StickOf(SDL_GameController* pad, SDL_GameControllerAxis xAxis, SDL_GameControllerAxis yAxis) {
    Vec2 value{AxisValue(pad, xAxis), -AxisValue(pad, yAxis)};
    // The dead zone tests the length, not each axis: (0.15, 0.15) has length about 0.21 and passes
    // although both axes are below 0.2. The value isn't rescaled, so a stick leaving the zone
    // starts at about 0.2 instead of creeping up from zero.
    if (value.Length() < kStickDeadZone) return {};
    return Vec2::ClampMagnitude(value, 1.0f);
}

}  // namespace

SdlInputSource::SdlInputSource() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Error(std::string("Input: SDL events could not start: ") + SDL_GetError());
        // Leaving initialized_ false also keeps the destructor from quitting subsystems that never
        // started.
        return;
    }
    initialized_ = true;
}

SdlInputSource::~SdlInputSource() {
    // Pads must be closed while the controller subsystem is still running, so this comes before
    // the quit.
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
    if (initialized_) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

void SdlInputSource::Poll(InputState& state, bool feedInput, std::vector<Key>* keysWhileReplaying) {
    if (!initialized_) return;
    // A replay brings its own pauses and focus changes; the window's own would change the game.
    const bool reportLifecycle = feedInput;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            // Quit is honoured during a replay too, so the window can still be closed.
            case SDL_QUIT: InputEvents::RequestQuit(); break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event, state, reportLifecycle); break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (reportLifecycle) AppLifecycle::NotifyPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (reportLifecycle) AppLifecycle::NotifyPause(false);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            // Pads are opened and closed even while input isn't fed, so one plugged in during a
            // replay is ready when the replay ends.
            case SDL_CONTROLLERDEVICEREMOVED: HandleController(event, state); break;
            default:
                if (!feedInput) {
                    // Only first presses are listed, not repeats or releases, and nothing is
                    // listed when the caller passes no vector.
                    if (event.type == SDL_KEYDOWN && !event.key.repeat && keysWhileReplaying) {
                        const Key key = KeyFromScancode(event.key.keysym.scancode);
                        if (key != Key::Unknown) keysWhileReplaying->push_back(key);
                    }
                    // This leaves the switch, not the loop, so the rest of the queue is still
                    // drained and no stale input waits for the end of the replay.
                    break;
                }
                if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) HandleKey(event, state);
                else if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                         event.type == SDL_MOUSEBUTTONUP) HandleMouse(event, state);
                else if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION ||
                         event.type == SDL_FINGERUP) HandleFinger(event, state);
                else if (event.type == SDL_CONTROLLERBUTTONDOWN) HandleController(event, state);
                break;
        }
    }
}

void SdlInputSource::HandleWindowEvent(const SDL_Event& event, InputState& state, bool reportLifecycle) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            Vec2 size{static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)};
            // The size is stored before the resize is announced. It is also what WindowSizeOf
            // falls back on.
            state.screenSize = size;
            InputEvents::MarkWindowResized(size);
            break;
        }
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!reportLifecycle) break;
            // Keys and fingers held while the window lost focus never report their release.
            for (size_t k = 1; k < state.keysHeld.size(); ++k) {
                if (state.keysHeld[k]) state.Queue({Type::KeyUp, static_cast<int>(k), {}});
            }
            state.CancelAllFingers();
            // Focus loss is announced last, so the key releases are already queued by then.
            AppLifecycle::NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (reportLifecycle) AppLifecycle::NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (reportLifecycle) AppLifecycle::NotifyPause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (reportLifecycle) AppLifecycle::NotifyPause(false);
            break;
        case SDL_WINDOWEVENT_CLOSE: InputEvents::RequestQuit(); break;
        default: break;
    }
}

void SdlInputSource::HandleKey(const SDL_Event& event, InputState& state) {
    // A held key makes SDL send repeated key-downs; dropping them leaves one KeyDown per press.
    if (event.key.repeat) return;
    Key key = KeyFromScancode(event.key.keysym.scancode);
    if (key == Key::Unknown) return;
    const bool down = event.type == SDL_KEYDOWN;
    state.Queue({down ? Type::KeyDown : Type::KeyUp, static_cast<int>(key), {}});
    // F11 is still queued as an ordinary key; the toggle request comes on top of that.
    if (down && key == Key::F11) InputEvents::MarkFullscreenToggle();
}

void SdlInputSource::HandleMouse(const SDL_Event& event, InputState& state) {
    // SDL mirrors touches as mouse events too; the fingers already report them.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        Vec2 size = WindowSizeOf(event.motion.windowID, state);
        // The y axis is flipped: in a window 720 high, SDL's y of 100 becomes 620.
        Vec2 at{static_cast<float>(event.motion.x), size.y - static_cast<float>(event.motion.y)};
        state.Queue({Type::MouseMove, 0, at});
        if (state.mouseFingerId >= 0) state.Queue({Type::TouchMove, state.mouseFingerId, at});
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID) return;
    int button = MouseButtonIndex(event.button.button);
    // Leaves before the move below is queued, so an unmapped button has no effect at all.
    if (button < 0) return;
    Vec2 size = WindowSizeOf(event.button.windowID, state);
    Vec2 at{static_cast<float>(event.button.x), size.y - static_cast<float>(event.button.y)};
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Brings the pointer to the click position first, so the button event never follows an
    // outdated one.
    state.Queue({Type::MouseMove, 0, at});
    state.Queue({down ? Type::MouseDown : Type::MouseUp, button, at});
    if (button != 0) return;
    // Only the left button reaches this point. mouseFingerId is shared with ScriptedInput, so
    // whichever side pressed first owns the finger, and a release with no finger down queues just
    // the MouseUp.
    if (down && state.mouseFingerId < 0) {
        state.mouseFingerId = state.AllocateFingerId();
        state.Queue({Type::TouchDown, state.mouseFingerId, at});
    } else if (!down && state.mouseFingerId >= 0) {
        state.Queue({Type::TouchUp, state.mouseFingerId, at});
        state.mouseFingerId = -1;
    }
}

void SdlInputSource::HandleFinger(const SDL_Event& event, InputState& state) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Finger ids are only unique per touch device.
    const long long sourceKey = (static_cast<long long>(finger.touchId) << 32) ^ static_cast<long long>(finger.fingerId);
    Vec2 size = WindowSizeOf(finger.windowID, state);
    // SDL reports fingers as fractions of the window, measured from the top left. In an 800 by 600
    // window (0.25, 0.25) becomes (200, 450).
    Vec2 at{finger.x * size.x, (1.0f - finger.y) * size.y};
    auto known = state.sdlFingers.find(sourceKey);
    if (event.type == SDL_FINGERDOWN) {
        // A repeated down for a finger already tracked is ignored, so it keeps its id.
        if (known != state.sdlFingers.end()) return;
        int id = state.AllocateFingerId();
        state.sdlFingers[sourceKey] = id;
        state.Queue({Type::TouchDown, id, at});
        return;
    }
    // A finger whose down was never taken in, for example because it landed during a replay, stays
    // ignored until it touches down again.
    if (known == state.sdlFingers.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        state.Queue({Type::TouchMove, known->second, at});
    } else {
        state.Queue({Type::TouchUp, known->second, at});
        // Erased only after its id has been queued, since known is invalid from here on. The next
        // touch under the same key gets a new id.
        state.sdlFingers.erase(known);
    }
}

void SdlInputSource::HandleController(const SDL_Event& event, InputState& state) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device, which is a device index; for a removed one it is the instance id.
        // The map is therefore keyed by the instance id, looked up once the pad is open.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
            int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (controllers_.count(instance)) {
                // Opening a pad twice yields the same handle with a higher reference count, so
                // this close gives back the extra reference and the stored pointer stays valid.
                SDL_GameControllerClose(pad);  // already open: SDL reports pads present at start twice
            } else {
                controllers_[instance] = pad;
                Log::Info(std::string("Input: gamepad connected: ") + SDL_GameControllerName(pad));
            }
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        auto it = controllers_.find(event.cdevice.which);
        if (it != controllers_.end()) {
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
        }
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        const auto button = event.cbutton.button;
        // B, Back and Start all act as the back button. Poll passes button presses here only while
        // input is fed.
        if (button == SDL_CONTROLLER_BUTTON_B || button == SDL_CONTROLLER_BUTTON_BACK ||
            button == SDL_CONTROLLER_BUTTON_START) {
            state.Queue({Type::Back, 0, {}});
        }
    }
}

// Fills both slots, with zero where no pad supplies a direction. One pad serves both through its
// left and right sticks; with two, each pad's left stick fills one slot. The map is sorted by
// instance id, so the lowest id comes first and further pads are not read.
void SdlInputSource::ReadStickDirections(Vec2 out[2]) const {
    out[0] = {};
    out[1] = {};
    auto it = controllers_.begin();
    if (it == controllers_.end()) return;
    SDL_GameController* first = it->second;
    out[0] = StickOf(first, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    ++it;
    if (it != controllers_.end()) {
        out[1] = StickOf(it->second, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    } else {
        out[1] = StickOf(first, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    }
}

// Callers need a usable height to flip y, so a window that is gone or reports a zero size falls
// back to the last known screen size.
Vec2 SdlInputSource::WindowSizeOf(unsigned windowId, const InputState& state) const {
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        if (width > 0 && height > 0) return {static_cast<float>(width), static_cast<float>(height)};
    }
    return state.screenSize;
}

}  // namespace engine
