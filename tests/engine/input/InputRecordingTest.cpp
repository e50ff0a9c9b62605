/*
 * Checks that a run of input can be written as text lines and played back to the same result. One
 * test plays a script while an observer formats each frame's events into a line, then feeds the
 * parsed lines to a fresh world and compares snapshots frame by frame. The other tests work on
 * RecordingLine alone: a header and a frame must survive Format followed by Parse, and malformed
 * lines must be refused with a message that names the fault.
 */
#include <string>
#include <vector>

#include "InputTestFixture.h"
#include "engine/input/RecordingLine.h"

namespace engine::test {
namespace {

struct FrameSnapshot {
    std::vector<Touch> touches;
    bool space = false;
    bool back = false;
};

// Compares in order and without tolerance, so the same touches in another order count as
// different. Exact floats are wanted here: a replay that drifts by one rounding step is no longer
// the same run.
bool SameTouches(const std::vector<Touch>& a, const std::vector<Touch>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].fingerId != b[i].fingerId || a[i].phase != b[i].phase || !(a[i].position == b[i].position) ||
            !(a[i].deltaPosition == b[i].deltaPosition)) {
            return false;
        }
    }
    return true;
}

class InputRecordingTest : public InputTest {
protected:
    // A little of everything: a tap, a drag with fractional positions, a key, back and the virtual stick.
    std::vector<FrameSnapshot> PlayScript(bool scripted) {
        std::vector<FrameSnapshot> frames;
        // Set on both passes, so that the replay starts with the same stick as the recorded run.
        // Without a centre the Right key held from frame 4 would make no touch.
        Input::SetVirtualStickCentre({1500.25f, 320.5f}, 80.0f);
        for (int frame = 0; frame < 12; ++frame) {
            // With scripted false nothing is pressed here, and whatever the snapshots show must
            // come from the frame feed.
            if (scripted) {
                if (frame == 0) finger_ = ScriptedInput::Press({100.125f, 200.5f});
                if (frame == 2) ScriptedInput::Move(finger_, {133.3333f, 190.0f});
                if (frame == 3) ScriptedInput::PressKey(Key::Space);
                if (frame == 4) ScriptedInput::PressKey(Key::Right);
                if (frame == 6) ScriptedInput::Release(finger_);
                // Two events before one frame, so a single recorded line has to carry both.
                if (frame == 7) {
                    ScriptedInput::ReleaseKey(Key::Space);
                    ScriptedInput::PressBack();
                }
                if (frame == 9) ScriptedInput::ReleaseKey(Key::Right);
            }
            // Scripted input shows only once the next frame runs, so the snapshot is taken after
            // Frame(); a press made at step 0 is then seen in snapshot 0.
            Frame();
            frames.push_back({Input::touches(), Input::GetKey(Key::Space), Input::BackPressed()});
        }
        return frames;
    }

    // Holds the id from the press at frame 0 for the move at frame 2 and the release at frame 6.
    int finger_ = -1;
};

// Every frame's events go through the written line and back, as a file would carry them.
TEST_F(InputRecordingTest, FedLinesReproduceEveryFrameOfTheObservedRun) {
    std::vector<std::string> lines;
    long frame = 0;
    // Called with each frame's events while the script plays; frames are numbered from 0 and each
    // becomes one line of text.
    input_.SetFrameObserver([&](const std::vector<InputEvent>& events) {
        RecordedFrame recorded;
        recorded.frame = frame++;
        recorded.events = events;
        lines.push_back(RecordingLine::Format(recorded));
    });
    std::vector<FrameSnapshot> recorded = PlayScript(true);
    // The observer and the feed capture locals of this test by reference, while input_ belongs to
    // the fixture and outlives them. Each is therefore cleared as soon as its run is over.
    input_.SetFrameObserver(nullptr);

    SetUp();  // a fresh world and fresh input state
    size_t next = 0;
    // Hands out one line per frame, in order. Asking for more frames than were recorded makes at()
    // throw, which fails the test. A line that does not parse is reported and replaced by an empty
    // frame, so the replay goes on.
    input_.SetFrameFeed([&] {
        std::string error;
        std::optional<RecordingEntry> entry = RecordingLine::Parse(lines.at(next++), error);
        EXPECT_TRUE(entry) << error;
        return entry ? std::get<RecordedFrame>(*entry).events : std::vector<InputEvent>{};
    });
    // If this press got through, the replay would show a touch at (5, 5) that the recording lacks,
    // and the comparison below would fail.
    ScriptedInput::Press({5, 5});  // live input is ignored while fed
    std::vector<FrameSnapshot> replayed = PlayScript(false);
    input_.SetFrameFeed(nullptr);

    // Must stop the test on a mismatch, since the loop indexes both lists by the length of the
    // first.
    ASSERT_EQ(recorded.size(), replayed.size());
    for (size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_TRUE(SameTouches(recorded[i].touches, replayed[i].touches)) << "frame " << i;
        EXPECT_EQ(recorded[i].space, replayed[i].space) << "frame " << i;
        EXPECT_EQ(recorded[i].back, replayed[i].back) << "frame " << i;
    }
}

TEST(RecordingLineTest, EveryKindOfLineReadsBackAsWritten) {
    RecordingHeader header;
    header.format = RecordingLine::kFormat;
    header.gameVersion = "1.0.0";
    header.contentDigest = "00112233445566ff";
    // This is 2^64 - 1. A double is exact for every whole number only up to 2^53, so a seed read
    // by way of a double would come back changed.
    header.seed = 18446744073709551615ull;  // the largest seed survives
    header.frameSeconds = 1.0 / 60.0;
    header.screenSize = {1024, 768};
    header.networkReachable = false;
    header.settings["ads_config"] = "{\"fill\":0.5}";
    // An int, a float and a text, under keys that include a non-ASCII one. The maps are compared
    // whole, so reading back has to tell the int 80 from a float.
    header.save["钱"] = int32_t{80};
    header.save["volume"] = 0.1f;
    header.save["name"] = std::string("Blue");
    RecordedFrame frame;
    frame.frame = 42;
    frame.seconds = 0.0171234567891;
    // The id field means different things by type: a finger for TouchDown, a Key value cast to int
    // for KeyDown, a button for MouseUp.
    frame.events = {{InputEvent::Type::TouchDown, 3, {0.1f, 719.9f}}, {InputEvent::Type::KeyDown, static_cast<int>(Key::Escape), {}},
                    {InputEvent::Type::MouseUp, 2, {5, 6}}, {InputEvent::Type::Back, 0, {}}};
    frame.screenSize = Vec2{800, 600};
    frame.paused = true;

    std::string error;
    auto header2 = RecordingLine::Parse(RecordingLine::Format(header), error);
    // Parse gives an optional that may hold any kind of line. The assertion guards the
    // dereference, and std::get throws if the line was read as another kind.
    ASSERT_TRUE(header2) << error;
    const auto& h = std::get<RecordingHeader>(*header2);
    EXPECT_EQ(h.seed, header.seed);
    EXPECT_EQ(h.frameSeconds, header.frameSeconds);
    EXPECT_EQ(h.settings, header.settings);
    EXPECT_EQ(h.save, header.save) << "each saved value keeps its type";
    EXPECT_FALSE(h.networkReachable);

    auto frame2 = RecordingLine::Parse(RecordingLine::Format(frame), error);
    ASSERT_TRUE(frame2) << error;
    const auto& f = std::get<RecordedFrame>(*frame2);
    EXPECT_EQ(f.seconds, frame.seconds) << "frame lengths come back to the last bit";
    ASSERT_EQ(f.events.size(), frame.events.size());
    for (size_t i = 0; i < f.events.size(); ++i) {
        EXPECT_EQ(f.events[i].type, frame.events[i].type);
        EXPECT_EQ(f.events[i].id, frame.events[i].id);
        EXPECT_EQ(f.events[i].position, frame.events[i].position);
    }
    EXPECT_EQ(f.screenSize, frame.screenSize);
    EXPECT_EQ(f.paused, std::optional<bool>(true));
    // focused was never set on the source frame, so the line must not bring a true back.
    EXPECT_FALSE(f.focused);
}

TEST(RecordingLineTest, MalformedLinesAreRefusedWithTheirFault) {
    // The loop uses <= to write one event more than the limit: with the 4096 named in the expected
    // message, that is 4097. The comma goes before each event but the first, which keeps the JSON
    // valid and leaves the count as the only fault.
    const std::string tooManyEvents = [] {
        std::string line = R"({"frame":1,"events":[)";
        for (size_t i = 0; i <= RecordingLine::kMaxEventsPerFrame; ++i) line += std::string(i ? "," : "") + R"(["back"])";
        return line + "]}";
    }();
    struct Case {
        std::string line;
        // A fragment the message must contain, not the whole message.
        const char* expected;
    };
    // Messages count events from 1, so the first entry in the list is "event 1". Several numbers
    // sit just past an edge: 2147483648 is one more than a 32-bit signed int holds, and button 7
    // lies outside 0 to 2. The header lines are complete apart from the one fault under test, so a
    // different complaint means the checks have changed. A new refusal rule in Parse belongs here
    // with its message.
    const Case cases[] = {
        {R"({"frame":0,"events":[["jump",1]]})", "event 1: unknown event kind \"jump\""},
        {R"({"frame":0,"events":[["key","Hyper",1]]})", "event 1: unknown key \"Hyper\""},
        {R"({"frame":0,"events":[["down",0,12]]})", "event 1 (\"down\") needs 3 values"},
        {R"({"frame":-3})", "frame is out of range (0 to 1000000000)"},
        {R"({"frame":1e18})", "frame must be a whole number"},
        {R"({"frame":12.5})", "frame must be a whole number"},
        {R"({"frame":99999999999999999999})", "frame"},
        {R"({"frame":NaN})", "not a JSON object"},
        {R"({"frame":0,"seconds":1e400})", ""},
        {R"({"frame":0,"seconds":-0.5})", "seconds is out of range"},
        {R"({"frame":0,"seconds":"soon"})", "seconds must be a number"},
        {R"({"frame":0,"events":[["down",1e12,1,2]]})", "event 1 (\"down\") id must be a whole number"},
        {R"({"frame":0,"events":[["down",2147483648,1,2]]})", "event 1 (\"down\") id is out of range"},
        {R"({"frame":0,"events":[["move",1,1e300,2]]})", "event 1 (\"move\") position is out of range"},
        {R"({"frame":0,"events":[["button",7,1,0,0]]})", "event 1 (\"button\") id is out of range (0 to 2)"},
        {R"({"frame":0,"events":[["key","A",2]]})", "event 1 (\"key\") state is out of range (0 to 1)"},
        {R"({"frame":0,"events":{"down":1}})", "events must be a list"},
        {tooManyEvents, "a frame holds at most 4096 events"},
        {R"({"frame":0,"screen":[0,720]})", "screen width is out of range"},
        {R"({"frame":0,"screen":[1280]})", "screen must be [width, height]"},
        {R"({"frame":0,"paused":1})", "paused must be true or false"},
        {R"({"frame":0,"jump":true})", "unknown field \"jump\""},
        {R"({"frame":4,"digest":"12"})", "digest must be a text of 16 hex digits"},
        {R"({"end":4})", "the end line has no \"digest\""},
        {R"({"recording":1,"game_version":"1","content_digest":"x","seed":1,"frame_seconds":0.01,"screen":[1,1],"network":true})",
         "recording format 1 is not one this game reads (format 2)"},
        {R"({"recording":2,"game_version":"1","content_digest":"x","seed":-1,"frame_seconds":0.01,"screen":[1,1],"network":true})",
         "seed must be a whole number, 0 or more"},
        {R"({"recording":2,"game_version":"1","content_digest":"x","seed":1,"screen":[1,1],"network":true})",
         "the header has no \"frame_seconds\""},
        {R"({"recording":2,"game_version":"1","content_digest":"x","seed":1,"frame_seconds":0.01,"screen":[1,1],"network":true,"save":{"钱":4294967296}})",
         "saved value \"钱\" does not fit a saved integer"},
        {R"([1,2,3])", "not a JSON object"},
        {R"({"frame":0,"events":[)", "not a JSON object"},
        {R"({"hello":1})", "neither a header, a frame, a digest nor an end line"},
    };
    // The offending text is printed with each failure because the cases carry no names.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(RecordingLine::Parse(c.line, error)) << c.line;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.line << "\n  said: " << error;
        EXPECT_FALSE(error.empty()) << c.line;
    }
}

}  // namespace
}  // namespace engine::test
