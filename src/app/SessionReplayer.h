#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/input/RecordingLine.h"

namespace engine {
class InputSystem;
}

namespace Tumblekin {

// Plays a recorded session back: it gives the loop each frame's recorded
// length, feeds the input system the recorded events, pauses and focus
// changes, sets the recorded screen size and network answer, and compares the
// game's state digest with the recorded ones. The first digest that differs
// stops the replay and names its frame.
class SessionReplayer : public engine::EngineSystem {
public:
    // Reads and checks the whole file; null with `error` naming the file, the
    // line and the fault.
    static std::unique_ptr<SessionReplayer> Load(const std::filesystem::path& file, std::string& error);
    // The same from text (tests); `name` stands for the file in messages.
    static std::unique_ptr<SessionReplayer> Parse(const std::string& text, const std::string& name, std::string& error);
    ~SessionReplayer() override;

    const engine::RecordingHeader& header() const { return header_; }
    // Sets the screen and network of the session's start and takes over the input.
    void Attach(engine::InputSystem& input);

    int Order() const override { return engine::SystemOrder::InputRecording; }
    void BeginFrame() override;
    void EndFrame() override;

    long frame() const { return frame_; }
    long totalFrames() const { return total_; }
    bool hasEnd() const { return end_.has_value(); }
    bool Finished() const { return frame_ >= total_ || diverged(); }
    // The recorded length of the next frame.
    double NextFrameSeconds() const;
    bool diverged() const { return !divergence_.empty(); }
    const std::string& divergence() const { return divergence_; }
    // After the last frame: compares the final state with the recorded end.
    void CheckEnd();

private:
    SessionReplayer() = default;
    bool Add(engine::RecordingEntry entry, std::string& error);
    std::vector<engine::InputEvent> FeedFrame();
    void Compare(long frame, uint64_t recorded, const char* where);

    engine::RecordingHeader header_;
    bool haveHeader_ = false;
    std::map<long, engine::RecordedFrame> frames_;
    std::map<long, uint64_t> digests_;
    std::optional<engine::RecordingEnd> end_;
    long lastFrame_ = -1;
    long lastDigest_ = 0;
    long total_ = 0;
    long frame_ = 0;
    std::string divergence_;
    engine::InputSystem* input_ = nullptr;
};

}  // namespace Tumblekin
