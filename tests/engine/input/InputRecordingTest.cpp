#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "InputTestFixture.h"

namespace engine::test {
namespace {

std::filesystem::path TempFile(const char* name) {
    return std::filesystem::temp_directory_path() / (std::string("tumblekin_") + std::to_string(getpid()) + "_" + name);
}

struct FrameSnapshot {
    std::vector<Touch> touches;
    bool space = false;
    bool back = false;
};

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
    void TearDown() override {
        std::filesystem::remove(file_);
        InputTest::TearDown();
    }

    // A little of everything: a tap, a drag with fractional positions, a key, back and the virtual stick.
    std::vector<FrameSnapshot> PlayScript(bool scripted) {
        std::vector<FrameSnapshot> frames;
        Input::SetVirtualStickCentre({1500.25f, 320.5f}, 80.0f);
        for (int frame = 0; frame < 12; ++frame) {
            if (scripted) {
                if (frame == 0) finger_ = ScriptedInput::Press({100.125f, 200.5f});
                if (frame == 2) ScriptedInput::Move(finger_, {133.3333f, 190.0f});
                if (frame == 3) ScriptedInput::PressKey(Key::Space);
                if (frame == 4) ScriptedInput::PressKey(Key::Right);
                if (frame == 6) ScriptedInput::Release(finger_);
                if (frame == 7) {
                    ScriptedInput::ReleaseKey(Key::Space);
                    ScriptedInput::PressBack();
                }
                if (frame == 9) ScriptedInput::ReleaseKey(Key::Right);
            }
            Frame();
            frames.push_back({Input::touches(), Input::GetKey(Key::Space), Input::BackPressed()});
        }
        return frames;
    }

    std::filesystem::path file_ = TempFile("input.jsonl");
    int finger_ = -1;
};

TEST_F(InputRecordingTest, ReplayReproducesEveryFrameOfTheRecordedRun) {
    ASSERT_TRUE(input_.StartRecording(file_));
    std::vector<FrameSnapshot> recorded = PlayScript(true);
    input_.StopRecording();

    SetUp();  // a fresh world and fresh input state
    ASSERT_TRUE(input_.StartReplay(file_));
    ScriptedInput::Press({5, 5});  // live input is ignored while replaying
    std::vector<FrameSnapshot> replayed = PlayScript(false);

    ASSERT_EQ(recorded.size(), replayed.size());
    for (size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_TRUE(SameTouches(recorded[i].touches, replayed[i].touches)) << "frame " << i;
        EXPECT_EQ(recorded[i].space, replayed[i].space) << "frame " << i;
        EXPECT_EQ(recorded[i].back, replayed[i].back) << "frame " << i;
    }
    EXPECT_FALSE(input_.isReplaying()) << "the replay ends after its last recorded frame";
}

TEST_F(InputRecordingTest, MalformedRecordingIsRefusedNamingFileAndLine) {
    struct Case {
        const char* line;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"frame":0,"events":[["jump",1]]})", "unknown event kind \"jump\""},
        {R"({"frame":0,"events":[["key","Hyper",1]]})", "unknown key \"Hyper\""},
        {R"({"frame":0,"events":[["down",0,12]]})", "event \"down\" has missing or wrong values"},
        {R"({"frame":-3,"events":[]})", "frame must not be negative"},
        {R"({"frame":0,"events":[)", "expected {\"frame\":N,\"events\":[...]}"},
    };
    for (const Case& c : cases) {
        {
            std::ofstream out(file_);
            out << R"({"frame":0,"events":[["back"]]})" << "\n" << c.line << "\n";
        }
        LogCapture log;
        EXPECT_FALSE(input_.StartReplay(file_)) << c.line;
        EXPECT_TRUE(log.Contains(file_.string() + ":2: " + c.expected)) << c.line;
        EXPECT_FALSE(input_.isReplaying());
    }
}

TEST_F(InputRecordingTest, MissingRecordingIsAnErrorNamingTheFile) {
    LogCapture log;
    EXPECT_FALSE(input_.StartReplay(file_));
    EXPECT_TRUE(log.Contains("cannot read " + file_.string()));
}

}  // namespace
}  // namespace engine::test
