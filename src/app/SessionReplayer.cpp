/*
 * Plays a recorded session back into the engine and checks that the game follows the same path.
 * Load and Parse turn the text into maps keyed by frame number, with Add enforcing the order of
 * lines; Attach then applies the starting conditions and hooks into the input system and the
 * runtime. During a frame, FeedFrame and BeginFrame look up the same frame_, which moves on only
 * in EndFrame. CheckEnd is for the caller to use once the last frame has run.
 */
#include "app/SessionReplayer.h"

#include <fstream>
#include <sstream>

#include "app/StateDigest.h"
#include "engine/core/Runtime.h"
#include "engine/input/AppLifecycle.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/render/Screen.h"

namespace Tumblekin {
namespace {

// The size goes to two places: whole pixels for the screen, the unrounded value for the input.
void ApplyScreen(engine::Vec2 size) {
    engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    engine::Input::SetScreenSize(size);
}

}  // namespace

std::unique_ptr<SessionReplayer> SessionReplayer::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the recording " + file.string();
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

std::unique_ptr<SessionReplayer> SessionReplayer::Parse(const std::string& text, const std::string& name,
                                                        std::string& error) {
    std::unique_ptr<SessionReplayer> replayer(new SessionReplayer());
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Load reads in binary mode, so a file with Windows line ends still carries its carriage
        // returns here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        std::string why;
        std::optional<engine::RecordingEntry> entry = engine::RecordingLine::Parse(line, why);
        if (!entry || !replayer->Add(std::move(*entry), why)) {
            error = name + ":" + std::to_string(lineNumber) + ": " + why;
            return nullptr;
        }
    }
    if (!replayer->haveHeader_) {
        error = name + ": not a recording (no header line)";
        return nullptr;
    }
    // Frame numbers start at 0, so a file without an end line whose last frame line is 41 gives 42
    // frames, and one with just a header gives 0. Plain frames after the last line are then
    // unknown and not played.
    replayer->total_ = replayer->end_ ? replayer->end_->frames : replayer->lastFrame_ + 1;
    return replayer;
}

// The order of a file's lines is part of its meaning: one header first, frames
// and digests in rising order, the end last and past every frame.
bool SessionReplayer::Add(engine::RecordingEntry entry, std::string& error) {
    if (auto* header = std::get_if<engine::RecordingHeader>(&entry)) {
        if (haveHeader_) {
            error = "a second header";
            return false;
        }
        header_ = std::move(*header);
        haveHeader_ = true;
        return true;
    }
    if (!haveHeader_) {
        error = "the first line must be the recording's header";
        return false;
    }
    if (end_) {
        error = "nothing may follow the end line";
        return false;
    }
    if (auto* frame = std::get_if<engine::RecordedFrame>(&entry)) {
        // lastFrame_ starts at -1 so that frame 0 is accepted; a repeated number is refused.
        if (frame->frame <= lastFrame_) {
            error = "frame " + std::to_string(frame->frame) + " comes after frame " + std::to_string(lastFrame_);
            return false;
        }
        lastFrame_ = frame->frame;
        frames_[frame->frame] = std::move(*frame);
        return true;
    }
    if (auto* digest = std::get_if<engine::RecordedDigest>(&entry)) {
        // A digest is taken before its frame runs, so it must come ahead of that frame's line.
        // With lastDigest_ starting at 0, a digest for frame 0 is refused, and the recorder writes
        // none.
        if (digest->frame <= lastDigest_ || digest->frame <= lastFrame_) {
            error = "the digest of frame " + std::to_string(digest->frame) + " is out of order";
            return false;
        }
        lastDigest_ = digest->frame;
        digests_[digest->frame] = digest->digest;
        return true;
    }
    auto& end = std::get<engine::RecordingEnd>(entry);
    // end.frames is a count, so after frame 41 it must be at least 42. A digest may equal it,
    // being the state after that many frames.
    if (end.frames <= lastFrame_ || end.frames < lastDigest_) {
        error = "the end (" + std::to_string(end.frames) + " frames) comes before the last recorded frame";
        return false;
    }
    end_ = end;
    return true;
}

SessionReplayer::~SessionReplayer() {
    engine::Runtime::Get().RemoveSystem(this);
    // input_ is null when the replay was parsed but never attached. Otherwise the feed must go, as
    // it captures this object.
    if (input_) input_->SetFrameFeed(nullptr);
}

void SessionReplayer::Attach(engine::InputSystem& input) {
    input_ = &input;
    ApplyScreen(header_.screenSize);
    engine::NetworkReachability::SetOverride(header_.networkReachable);
    input.SetFrameFeed([this] { return FeedFrame(); });
    engine::Runtime::Get().AddSystem(this);
}

// Valid for the coming frame only until EndFrame moves frame_ on, so the loop has to ask before it
// runs the frame.
double SessionReplayer::NextFrameSeconds() const {
    auto it = frames_.find(frame_);
    return it != frames_.end() && it->second.seconds ? *it->second.seconds : header_.frameSeconds;
}

// Called by the input system. Pause and focus changes are announced as a side effect, before the
// events are handed over.
std::vector<engine::InputEvent> SessionReplayer::FeedFrame() {
    auto it = frames_.find(frame_);
    if (it == frames_.end()) return {};
    const engine::RecordedFrame& recorded = it->second;
    if (recorded.paused) engine::AppLifecycle::NotifyPause(*recorded.paused);
    if (recorded.focused) engine::AppLifecycle::NotifyFocus(*recorded.focused);
    return recorded.events;
}

// A mismatch is kept as text, and a non-empty text is what makes diverged() and Finished() true.
void SessionReplayer::Compare(long frame, uint64_t recorded, const char* where) {
    const uint64_t now = StateDigest::Compute();
    if (now == recorded) return;
    divergence_ = "the replay diverged " + std::string(where) + " frame " + std::to_string(frame) +
                  ": the game state differs from the recording (recorded " + engine::RecordingLine::DigestText(recorded) +
                  ", replayed " + engine::RecordingLine::DigestText(now) + ")";
}

void SessionReplayer::BeginFrame() {
    // Compared before the frame's screen and network changes are applied, since the recorder also
    // takes its digest before it polls the network.
    if (auto digest = digests_.find(frame_); digest != digests_.end()) Compare(frame_, digest->second, "at");
    auto it = frames_.find(frame_);
    if (it == frames_.end()) return;
    if (it->second.screenSize) ApplyScreen(*it->second.screenSize);
    if (it->second.networkReachable) engine::NetworkReachability::SetOverride(*it->second.networkReachable);
}

void SessionReplayer::EndFrame() { ++frame_; }

// Does nothing without an end line, after an earlier divergence, or when the replay stopped short
// of the recorded count, where the states could not be expected to match.
void SessionReplayer::CheckEnd() {
    if (diverged() || !end_ || frame_ != end_->frames) return;
    Compare(frame_, end_->digest, "by the end, after");
}

}  // namespace Tumblekin
