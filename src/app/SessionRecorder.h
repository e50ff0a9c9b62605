#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/input/AppLifecycle.h"
#include "engine/input/RecordingLine.h"

namespace engine {
class InputSystem;
}

namespace Tumblekin {

// Writes a session as it is played: the header, then every frame that had
// input, an odd length, a new screen size, a network change or a pause, a
// state digest every few seconds, and the end. Each line is flushed at once, so
// a session that crashed can still be replayed up to its last frame.
class SessionRecorder : public engine::EngineSystem {
public:
    // Null with `error` naming the file when it cannot be written.
    static std::unique_ptr<SessionRecorder> Open(const std::filesystem::path& file, const engine::RecordingHeader& header,
                                                 engine::InputSystem& input, std::string& error);
    ~SessionRecorder() override;

    // Just before drawing sizes the screen, so a frame's digest and network
    // answer sit at the same point of the frame in a recording and in its replay.
    int Order() const override { return engine::SystemOrder::InputRecording; }
    void BeginFrame() override;
    void EndFrame() override;
    // Writes the end line with the final state; nothing is written after it.
    void Finish();
    long framesRecorded() const { return frame_; }

    // How often the network is asked again (frames); in between the game sees the last answer.
    static constexpr int kNetworkPollFrames = 60;

private:
    SessionRecorder(const std::filesystem::path& file, engine::RecordingHeader header, engine::InputSystem& input);
    void Write(const engine::RecordingEntry& entry);
    void PollNetwork();

    std::ofstream out_;
    engine::RecordingHeader header_;
    engine::InputSystem& input_;
    engine::RecordedFrame pending_;
    engine::Vec2 lastScreen_;
    bool network_ = true;
    bool pollNetwork_ = true;
    bool finished_ = false;
    long frame_ = 0;
    engine::AppLifecycleSubscription pauseSubscription_;
    engine::AppLifecycleSubscription focusSubscription_;
};

}  // namespace Tumblekin
