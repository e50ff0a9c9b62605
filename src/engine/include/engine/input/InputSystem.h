#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace engine {

// Rebuilds Input's state at the start of every frame. With the SDL source it
// polls the window's events (fingers, mouse, keyboard, gamepads, focus,
// resize, quit, F11); the headless source only applies what ScriptedInput
// queued. A recorder observes what was applied; a replay feeds it instead. Its Order() puts it ahead of every other system.
class InputSystem : public EngineSystem {
public:
    enum class Source { Sdl, Headless };

    explicit InputSystem(Source source);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    int Order() const override { return SystemOrder::Input; }
    void BeginFrame() override;

    // Every frame's applied events (live sources and virtual sticks) go to the
    // observer, after they were applied: what a recording keeps.
    using FrameObserver = std::function<void(const std::vector<InputEvent>&)>;
    void SetFrameObserver(FrameObserver observer);
    // While a feed is set, each frame's events come from it and the live
    // sources (window, ScriptedInput, lifecycle reports) are ignored: a replay.
    using FrameFeed = std::function<std::vector<InputEvent>()>;
    void SetFrameFeed(FrameFeed feed);
    bool isFed() const;
    // Drains the window's events outside a frame (a paused replay): quit, resize and the keys below.
    void PollWindow();
    // Keys pressed in the window this frame while fed (the replay viewer's controls).
    const std::vector<Key>& KeysPressedWhileFed() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
