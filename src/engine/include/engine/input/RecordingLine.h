#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {

// A recorded session is a file of JSON lines: one header, then the frames that
// differ from a plain frame, state digests every few seconds, and an end line.
//   {"recording":2,"game_version":"1.0.0","content_digest":"…","seed":7,"frame_seconds":0.016666…,
//    "digest_every":120,"screen":[1280,720],"network":true,"settings":{"…":"…"},"save":{"钱":50}}
//   {"frame":12,"seconds":0.0171,"events":[["down",0,640,360],["key","Escape",1]],"screen":[800,600]}
//   {"frame":120,"digest":"00ff…"}
//   {"end":1160,"digest":"00ff…"}

struct RecordingHeader {
    int format = 0;
    std::string gameVersion;
    std::string contentDigest;
    uint64_t seed = 0;
    double frameSeconds = 1.0 / 60.0;  // a frame without "seconds" lasted this long
    int digestEvery = 120;             // frames between state digests
    Vec2 screenSize{1280.0f, 720.0f};
    bool networkReachable = true;
    // The wall clock at the start (Unix seconds) and the local time's offset from UTC (seconds):
    // the session's clock runs from there with the game's real-time clock.
    int64_t startedAt = 0;
    int32_t utcOffset = 0;
    // What else the session started from (advert settings, remote settings, the autoplay mode…).
    std::map<std::string, std::string> settings;
    // The saved game the session started from, key by key; the type is the value's own.
    std::map<std::string, std::variant<int32_t, float, std::string>> save;
};

struct RecordedFrame {
    long frame = 0;
    std::optional<double> seconds;
    std::vector<InputEvent> events;
    std::optional<Vec2> screenSize;        // the drawing size changed this frame
    std::optional<bool> networkReachable;  // the network came or went
    std::optional<bool> paused;            // the application was paused or resumed
    std::optional<bool> focused;           // the window lost or regained focus
};

struct RecordedDigest {
    long frame = 0;  // the state as frame `frame` starts
    uint64_t digest = 0;
};

struct RecordingEnd {
    long frames = 0;  // frames the session ran
    uint64_t digest = 0;
};

using RecordingEntry = std::variant<RecordingHeader, RecordedFrame, RecordedDigest, RecordingEnd>;

// Reads and writes single lines of a recording. ParseLine is pure: it depends
// on nothing but its text, so a malformed line is reported the same way
// everywhere, and it never trusts a number before checking it.
class RecordingLine {
public:
    static constexpr int kFormat = 2;
    static constexpr size_t kMaxLineBytes = 1u << 20;
    static constexpr size_t kMaxEventsPerFrame = 4096;
    static constexpr long kMaxFrame = 1'000'000'000L;  // more than six months at 60 frames a second
    static constexpr double kMaxFrameSeconds = 60.0;
    static constexpr double kMaxCoordinate = 1.0e6;
    static constexpr int kMaxScreenSide = 16384;
    static constexpr int kMaxFingerId = 1'000'000;
    static constexpr size_t kMaxSavedValues = 100'000;

    // The entry, or nullopt with `error` saying what is wrong with the line.
    static std::optional<RecordingEntry> Parse(std::string_view line, std::string& error);
    static std::string Format(const RecordingEntry& entry);

    static std::string DigestText(uint64_t digest);
};

}  // namespace engine
