#include "engine/input/InputSystem.h"

#include "InputRecorder.h"
#include "InputReplayer.h"
#include "InputState.h"
#include "SdlInputSource.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvents.h"

namespace engine {
namespace {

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
    if (scripted.SqrLength() > 0.0f) return Vec2::ClampMagnitude(scripted, 1.0f);
    if (keys.SqrLength() > 0.0f) return keys.Normalized();
    return pad;
}

}  // namespace

struct InputSystem::Impl {
    std::unique_ptr<SdlInputSource> sdl;
    InputRecorder recorder;
    InputReplayer replayer;
    long recordedFrames = 0;

    std::vector<InputEvent> DriveSticks(InputState& state) const {
        Vec2 pads[2] = {{}, {}};
        if (sdl) sdl->ReadStickDirections(pads);
        const bool duel = state.sticks[1].isSet();
        Vec2 firstKeys = duel ? ArrowDirection(state) : ArrowDirection(state) + WasdDirection(state);
        Vec2 secondKeys = duel ? WasdDirection(state) : Vec2{};
        std::vector<InputEvent> events;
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
    const bool replaying = impl_->replayer.isActive();
    if (impl_->sdl) impl_->sdl->Poll(state, !replaying);
    state.wheel = replaying ? 0.0f : state.wheelQueued;
    state.wheelQueued = 0.0f;

    state.StartBatch();
    std::vector<InputEvent> fresh;
    if (replaying) {
        state.DiscardQueued();
        fresh = impl_->replayer.NextFrame();
        state.ApplyEvents(fresh);
    } else {
        fresh = state.TakeQueued();
        state.ApplyEvents(fresh);
        std::vector<InputEvent> stickEvents = impl_->DriveSticks(state);
        state.ApplyEvents(stickEvents);
        fresh.insert(fresh.end(), stickEvents.begin(), stickEvents.end());
    }
    if (impl_->recorder.isOpen()) impl_->recorder.WriteFrame(impl_->recordedFrames++, fresh);
    state.BuildTouches();
}

bool InputSystem::StartRecording(const std::filesystem::path& file) {
    impl_->recordedFrames = 0;
    return impl_->recorder.Open(file);
}

void InputSystem::StopRecording() { impl_->recorder.Close(); }

bool InputSystem::StartReplay(const std::filesystem::path& file) {
    std::string error;
    if (!impl_->replayer.Load(file, error)) {
        Log::Error(error);
        return false;
    }
    return true;
}

bool InputSystem::isReplaying() const { return impl_->replayer.isActive(); }
bool InputSystem::isRecording() const { return impl_->recorder.isOpen(); }

}  // namespace engine
