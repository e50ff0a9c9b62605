/*
 * Runs the start of each input frame and turns held keys, pads and scripted directions into
 * virtual stick events. A frame's events come either from the live queue or from a feed that
 * replaces it while set. Both take the same path through InputState, so the rules for holding
 * events back apply alike to live and fed frames.
 */
#include "engine/input/InputSystem.h"

#include "InputState.h"
#include "SdlInputSource.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvents.h"

namespace engine {
namespace {

// Opposite keys held together cancel out to 0.
float Axis(const InputState& state, Key negative, Key positive) {
    auto held = [&](Key k) { return state.keysHeld[static_cast<size_t>(k)] ? 1.0f : 0.0f; };
    return held(positive) - held(negative);
}

Vec2 ArrowDirection(const InputState& state) {
    return {Axis(state, Key::Left, Key::Right), Axis(state, Key::Down, Key::Up)};
}

Vec2 WasdDirection(const InputState& state) {
    return {Axis(state, Key::A, Key::D), Axis(state, Key::S, Key::W)};
}

// Scripted directions win over keys, keys over a gamepad: the last two are
// both live hands, and a key press is the more deliberate of them.
Vec2 Pick(Vec2 scripted, Vec2 keys, Vec2 pad) {
    // Clamping keeps a gentle scripted (0.5, 0) as it is, while keys are normalized: a diagonal
    // (1, 1) becomes about (0.71, 0.71), and Right plus D, (2, 0), becomes (1, 0).
    if (scripted.SqrLength() > 0.0f) return Vec2::ClampMagnitude(scripted, 1.0f);
    if (keys.SqrLength() > 0.0f) return keys.Normalized();
    return pad;
}

}  // namespace

struct InputSystem::Impl {
    std::unique_ptr<SdlInputSource> sdl;
    FrameObserver observer;
    FrameFeed feed;
    std::vector<Key> keysWhileFed;

    std::vector<InputEvent> DriveSticks(InputState& state) const {
        Vec2 pads[2] = {{}, {}};
        if (sdl) sdl->ReadStickDirections(pads);
        // With a second stick set, the arrows and WASD split between the two; otherwise both sets
        // steer the first.
        const bool duel = state.sticks[1].isSet();
        Vec2 firstKeys = duel ? ArrowDirection(state) : ArrowDirection(state) + WasdDirection(state);
        Vec2 secondKeys = duel ? WasdDirection(state) : Vec2{};
        std::vector<InputEvent> events;
        state.padStick = Pick(state.scriptedStickDirection[0], {}, pads[0]);
        state.sticks[0].Drive(Pick(state.scriptedStickDirection[0], firstKeys, pads[0]), state, events);
        state.sticks[1].Drive(Pick(state.scriptedStickDirection[1], secondKeys, pads[1]), state, events);
        return events;
    }
};

InputSystem::InputSystem(Source source) : impl_(std::make_unique<Impl>()) {
    if (source == Source::Sdl) impl_->sdl = std::make_unique<SdlInputSource>();
}

InputSystem::~InputSystem() = default;

void InputSystem::BeginFrame() {
    InputState& state = InputState::Get();
    state.BeginFrameFlags();
    InputEvents::ClearFrameEvents();
    const bool fed = static_cast<bool>(impl_->feed);
    impl_->keysWhileFed.clear();
    if (impl_->sdl) impl_->sdl->Poll(state, !fed, &impl_->keysWhileFed);
    state.wheel = fed ? 0.0f : state.wheelQueued;
    state.wheelQueued = 0.0f;

    state.StartBatch();
    std::vector<InputEvent> fresh;
    if (fed) {
        // The recorded events already hold what the sticks did.
        state.DiscardQueued();
        state.padStick = {};
        fresh = impl_->feed();
        state.ApplyEvents(fresh);
    } else {
        fresh = state.TakeQueued();
        state.ApplyEvents(fresh);
        // Runs after the live events are applied, so a key pressed this frame already steers the
        // stick.
        std::vector<InputEvent> stickEvents = impl_->DriveSticks(state);
        state.ApplyEvents(stickEvents);
        fresh.insert(fresh.end(), stickEvents.begin(), stickEvents.end());
    }
    // Receives this frame's new events but not those carried over: they were handed out in the
    // frame they arrived, and feeding them back holds them over again by the same rules.
    if (impl_->observer) impl_->observer(fresh);
    state.BuildTouches();
}

void InputSystem::SetFrameObserver(FrameObserver observer) { impl_->observer = std::move(observer); }
void InputSystem::SetFrameFeed(FrameFeed feed) { impl_->feed = std::move(feed); }
// Polls without starting a frame: no batch is opened and no touches are built here.
void InputSystem::PollWindow() {
    impl_->keysWhileFed.clear();
    if (impl_->sdl) impl_->sdl->Poll(InputState::Get(), !impl_->feed, &impl_->keysWhileFed);
}

bool InputSystem::isFed() const { return static_cast<bool>(impl_->feed); }
const std::vector<Key>& InputSystem::KeysPressedWhileFed() const { return impl_->keysWhileFed; }

}  // namespace engine
