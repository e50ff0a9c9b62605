/*
 * Records a session as a sparse text log that SessionReplayer can play back. Input, pause and
 * focus callbacks gather into one pending frame; BeginFrame writes a due digest and polls the
 * network, and EndFrame adds length and screen changes, writes the frame if anything differs from
 * the default, and counts it. The object registers itself with the runtime and the input system by
 * plain pointer, and its destructor undoes both.
 */
#include "app/SessionRecorder.h"

#include "app/StateDigest.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/render/Screen.h"

namespace Tumblekin {

std::unique_ptr<SessionRecorder> SessionRecorder::Open(const std::filesystem::path& file,
                                                       const engine::RecordingHeader& header,
                                                       engine::InputSystem& input, std::string& error) {
    std::unique_ptr<SessionRecorder> recorder(new SessionRecorder(file, header, input));
    if (!recorder->out_) {
        error = "cannot write the recording " + file.string();
        return nullptr;
    }
    recorder->Write(recorder->header_);
    engine::Runtime::Get().AddSystem(recorder.get());
    return recorder;
}

SessionRecorder::SessionRecorder(const std::filesystem::path& file, engine::RecordingHeader header,
                                 engine::InputSystem& input)
    : out_(file, std::ios::out | std::ios::trunc), header_(std::move(header)), input_(input) {
    header_.format = engine::RecordingLine::kFormat;
    lastScreen_ = header_.screenSize;
    network_ = header_.networkReachable;
    // A network answer forced from outside (a test, a headless run) stays as it is.
    pollNetwork_ = !engine::NetworkReachability::Override().has_value();
    // Must come after the check above: this call sets an override itself, so checking later would
    // take it for a forced answer and switch polling off for good.
    engine::NetworkReachability::SetOverride(network_);
    input_.SetFrameObserver([this](const std::vector<engine::InputEvent>& events) {
        pending_.events.insert(pending_.events.end(), events.begin(), events.end());
    });
    pauseSubscription_ = engine::AppLifecycleSubscription(
        engine::AppLifecycle::OnApplicationPause([this](bool paused) { pending_.paused = paused; }));
    focusSubscription_ = engine::AppLifecycleSubscription(
        engine::AppLifecycle::OnFocus([this](bool focused) { pending_.focused = focused; }));
}

SessionRecorder::~SessionRecorder() {
    engine::Runtime::Get().RemoveSystem(this);
    input_.SetFrameObserver(nullptr);
    // Only an override that the recorder introduced is lifted; a forced one stays.
    if (pollNetwork_) engine::NetworkReachability::SetOverride(std::nullopt);
}

void SessionRecorder::Write(const engine::RecordingEntry& entry) {
    out_ << engine::RecordingLine::Format(entry) << '\n';
    out_.flush();
}

void SessionRecorder::PollNetwork() {
    if (!pollNetwork_ || frame_ % kNetworkPollFrames != 0) return;
    // Asks the system's interfaces directly, because the override holds just the last answer given
    // to the game.
    const bool now = engine::NetworkReachability::AnyUsable(engine::NetworkReachability::SystemInterfaces());
    if (now == network_) return;
    network_ = now;
    engine::NetworkReachability::SetOverride(now);
    pending_.networkReachable = now;
}

void SessionRecorder::BeginFrame() {
    if (finished_) return;
    // The digest describes the state before this frame runs, and its line precedes the frame's own
    // line from EndFrame. The replayer refuses the two in the other order.
    if (frame_ > 0 && frame_ % header_.digestEvery == 0) Write(engine::RecordedDigest{frame_, StateDigest::Compute()});
    PollNetwork();
}

void SessionRecorder::EndFrame() {
    if (finished_) return;
    pending_.frame = frame_;
    const double seconds = engine::Runtime::Get().clock().unscaledDeltaTime;
    // The comparison is exact: a length that differs in the last bit is still written, so the
    // replay gets the same number.
    if (seconds != header_.frameSeconds) pending_.seconds = seconds;
    const engine::Vec2 screen = engine::Screen::size();
    if (!(screen == lastScreen_)) {
        pending_.screenSize = screen;
        lastScreen_ = screen;
    }
    const bool plain = !pending_.seconds && pending_.events.empty() && !pending_.screenSize &&
                       !pending_.networkReachable && !pending_.paused && !pending_.focused;
    // A frame without a line still counts: the gap in frame numbers tells the replayer to use the
    // header's length and no events.
    if (!plain) Write(pending_);
    pending_ = {};
    ++frame_;
}

// The destructor does not call this, so a recording dropped without Finish has no end line.
void SessionRecorder::Finish() {
    if (finished_) return;
    Write(engine::RecordingEnd{frame_, StateDigest::Compute()});
    finished_ = true;
    out_.close();
}

}  // namespace Tumblekin
