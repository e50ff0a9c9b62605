#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

// Rebuilds Input's state at the start of every frame. With the SDL source it
// polls the window's events (fingers, mouse, keyboard, gamepads, focus,
// resize, quit, F11); the headless source only applies what ScriptedInput
// queued. Its Order() puts it ahead of every other system.
class InputSystem : public EngineSystem {
public:
    enum class Source { Sdl, Headless };

    explicit InputSystem(Source source);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    int Order() const override { return -1000; }
    void BeginFrame() override;

    // Writes every frame's applied input events as one JSON line per frame.
    // False (with a logged error naming the file) if it cannot be written.
    bool StartRecording(const std::filesystem::path& file);
    void StopRecording();
    // Feeds the frames of a recording instead of live events; live sources
    // (SDL, ScriptedInput) are ignored while the replay lasts. False with a
    // logged error naming the file and line if the file is missing or malformed.
    bool StartReplay(const std::filesystem::path& file);
    bool isReplaying() const;
    bool isRecording() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
