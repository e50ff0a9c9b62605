/*
 * Sends rumble to a gamepad and logs each request, whether or not a pad took it. Rumble clamps its
 * input, gets an open pad from RumblePad and notes whether SDL accepted the call. The pad found is
 * kept between calls, so the search runs again only when there is none or it was unplugged.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

struct HapticsState {
    std::vector<HapticsRequest> requests;
    SDL_GameController* pad = nullptr;  // the pad that rumbles, kept open while attached
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

// Clamping comes first because converting an out-of-range float to Uint16 is undefined. A value of
// 0.5 gives 32767.
Uint16 Strength(float value) { return static_cast<Uint16>(std::clamp(value, 0.0f, 1.0f) * 65535.0f); }

// The first attached gamepad that has rumble motors, if SDL's gamepad support is running.
SDL_GameController* RumblePad() {
    HapticsState& state = State();
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
    if (state.pad && SDL_GameControllerGetAttached(state.pad)) return state.pad;
    if (state.pad) {
        // An unplugged pad's handle must be closed before another is stored, or it would leak.
        SDL_GameControllerClose(state.pad);
        state.pad = nullptr;
    }
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index)) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(index);
        if (!pad) continue;
        if (SDL_GameControllerHasRumble(pad)) {
            state.pad = pad;
            return pad;
        }
        SDL_GameControllerClose(pad);
    }
    return nullptr;
}

}  // namespace

void Haptics::Vibrate(int milliseconds) { Rumble(1.0f, 1.0f, milliseconds); }

void Haptics::Rumble(float lowFrequency, float highFrequency, int milliseconds) {
    HapticsRequest request;
    request.milliseconds = std::max(0, milliseconds);
    request.lowFrequency = std::clamp(lowFrequency, 0.0f, 1.0f);
    request.highFrequency = std::clamp(highFrequency, 0.0f, 1.0f);
    // A zero length is logged but not sent, so it does not stop a rumble already running.
    if (SDL_GameController* pad = RumblePad(); pad && request.milliseconds > 0) {
        request.delivered = SDL_GameControllerRumble(pad, Strength(request.lowFrequency),
                                                     Strength(request.highFrequency),
                                                     static_cast<Uint32>(request.milliseconds)) == 0;
    }
    // Tests look at the recent requests only; a long run must not grow without end.
    auto& requests = State().requests;
    // At 1024 entries the oldest 512 go, which leaves 513 after the push. References into the list
    // from Requests do not survive this.
    if (requests.size() >= 1024) requests.erase(requests.begin(), requests.begin() + 512);
    requests.push_back(request);
}

bool Haptics::HasRumble() { return RumblePad() != nullptr; }

const std::vector<HapticsRequest>& Haptics::Requests() { return State().requests; }

void Haptics::ClearRequests() { State().requests.clear(); }

}  // namespace engine
