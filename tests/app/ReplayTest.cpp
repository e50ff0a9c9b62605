/*
 * Records game sessions, replays them and checks that the replay ends in the same state, or stops
 * where the recording was altered. Most sessions run the built program through the shell and are
 * judged by exit status, captured output, the settings store and the analytics file; one is
 * recorded inside the test process so that it can supply its own frame lengths. Recordings are
 * text with one JSON object per line: a header, then frames with events or digests, then an end
 * line. The tampering test relies on that layout to edit single lines. Faults in the file and
 * clashing options are tested on the parsers directly, without a run.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/SessionReplayer.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

// The real program, each run in a process of its own, as a player (or a bug report) runs it.
const std::string kProgram = std::string(TUMBLEKIN_BINARY_DIR) + "/tumblekin";

// Owns a fresh directory for one test and deletes it with everything inside at the end of the
// scope, so a test must finish reading its files before then.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumblekin-replay-test-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the string's own buffer, so `path_` can be
        // set only after the call.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~TempFolder() {
        // The overload with an error code reports a failed removal without throwing, which would
        // end the program if it happened in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Only builds the path; nothing is created on disk.
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

struct ProgramRun {
    // Stays -1 unless the command ended by a normal exit, so it cannot be mistaken for a real exit
    // code.
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, so a caller that compares two files must
// also check that there is something in them.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program and waits for it. `arguments` reaches the shell as it is, so callers put their
// own paths in single quotes. Each call overwrites stdout.txt and stderr.txt in `folder`, which is
// why both are read into the result before returning. The dummy SDL drivers let it run without a
// display or sound device.
ProgramRun RunProgram(const TempFolder& folder, const std::string& arguments) {
    const std::filesystem::path out = folder / "stdout.txt", err = folder / "stderr.txt";
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TUMBLEKIN_ADS_CONFIG= TUMBLEKIN_REMOTE_SETTINGS= '" +
                                kProgram + "' " + arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    ProgramRun run;
    // std::system returns a wait status, not the exit code; WEXITSTATUS has a meaning only when
    // WIFEXITED holds.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
}

// Returns the values by value, so they outlive the store opened here. Call it once the run that
// writes the folder has ended.
engine::SettingsValues StoreOf(const std::filesystem::path& folder) {
    auto store = engine::SettingsStore::Open(folder / "settings.db");
    return store->Values();
}

// A final newline adds no empty entry, so "a\nb\n" gives two lines and an empty text gives none.
// Blank lines in the middle are kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void Rewrite(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& line : lines) out << line << "\n";
}

// Every match the bot played, as the analytics file tells it (level starts, wins, losses, payouts).
std::vector<std::string> AnalyticsOf(const std::filesystem::path& folder) { return Lines(ReadAll(folder / "analytics.jsonl")); }

// Two sessions on one saved game: the second starts from what the first left, and its replay
// in an empty folder starts from the save its recording carries.
TEST(ReplayTest, AutoplaySessionsReplayToTheSameSaveAndAnalytics) {
    TempFolder folder;
    struct Session {
        const char* seed;
        int matches;
    };
    const Session sessions[] = {{"11", 3}, {"12", 2}};
    // The number of analytics lines in the played folder before the current session, which marks
    // where that session's own lines begin.
    size_t analyticsSoFar = 0;
    for (size_t i = 0; i < std::size(sessions); ++i) {
        SCOPED_TRACE("session " + std::to_string(i + 1));
        const std::filesystem::path recording = folder / ("session" + std::to_string(i) + ".jsonl");
        ProgramRun recorded = RunProgram(folder, std::string("--headless --seed ") + sessions[i].seed +
                                                     " --autoplay TwoPlayerMode --matches " + std::to_string(sessions[i].matches) +
                                                     " --data-dir '" + (folder / "played").string() + "' --record '" +
                                                     recording.string() + "'");
        ASSERT_EQ(recorded.status, 0) << recorded.err;
        // The program prints one line for each match it played, so the line count shows that the
        // bot finished them all.
        ASSERT_EQ(Lines(recorded.out).size(), static_cast<size_t>(sessions[i].matches)) << recorded.out;

        const std::string replayFolder = "replayed" + std::to_string(i);
        ProgramRun replayed = RunProgram(folder, "--headless --replay '" + recording.string() + "' --data-dir '" +
                                                     (folder / replayFolder).string() + "'");
        ASSERT_EQ(replayed.status, 0) << replayed.err;
        EXPECT_NE(replayed.out.find("the game ended as recorded"), std::string::npos) << replayed.out;

        const engine::SettingsValues played = StoreOf(folder / "played");
        EXPECT_EQ(StoreOf(folder / replayFolder), played);
        // Two saves without any payout would also compare equal; this makes sure that the matches
        // left something to compare.
        EXPECT_NE(played.count("钱"), 0u) << "the matches paid coins";
        // The analytics file of the played folder holds both sessions; each replay writes its own.
        const std::vector<std::string> all = AnalyticsOf(folder / "played");
        // If the first session wrote 12 lines, the second session's part runs from index 12 to the
        // end, and only that part must equal the replay's file.
        const std::vector<std::string> session(all.begin() + static_cast<long>(analyticsSoFar), all.end());
        EXPECT_EQ(AnalyticsOf(folder / replayFolder), session);
        EXPECT_FALSE(session.empty());
        analyticsSoFar = all.size();
    }
}

// A window's frames last as long as they happen to; the recording keeps each length, so the
// headless replay steps the game exactly as the window did.
TEST(ReplayTest, UnevenFrameLengthsOfAWindowedRunReplayHeadless) {
    TempFolder folder;
    const std::filesystem::path recording = folder / "window.jsonl";
    {
        // This session shares the test's process, so the constants are put back to their start
        // values instead of keeping what an earlier test left. The block ends the App's life
        // before its recording and save are read below.
        CustomConstants::ResetToStartValues();
        engine::Log::SetQuiet(true);
        std::ostringstream out, err;
        std::string parseError;
        std::optional<CommandLine> options = CommandLine::Parse(
            {"--headless", "--seed", "5", "--autoplay", "TwoPlayerMode", "--matches", "2", "--data-dir",
             (folder / "played").string(), "--record", recording.string()},
            parseError);
        ASSERT_TRUE(options) << parseError;
        App app(*options, out, err);
        const double lengths[] = {1.0 / 144.0, 1.0 / 30.0, 0.0213, 1.0 / 60.0, 0.0049, 0.041};
        size_t next = 0;
        // Hands out the six lengths in turn and starts over: the seventh frame lasts 1/144 s
        // again. The function refers to `lengths` and `next`, so it may be called only while this
        // block runs.
        app.SetFrameClock([&] { return lengths[next++ % std::size(lengths)]; });
        ASSERT_EQ(app.Run(), 0) << err.str();
        ASSERT_EQ(Lines(out.str()).size(), 2u) << out.str();
    }
    const std::string text = ReadAll(recording);
    EXPECT_NE(text.find("\"seconds\":0.0213"), std::string::npos) << "odd frame lengths are kept";

    ProgramRun replayed =
        RunProgram(folder, "--headless --replay '" + recording.string() + "' --data-dir '" + (folder / "replayed").string() + "'");
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(StoreOf(folder / "replayed"), StoreOf(folder / "played"));
}

// One recorded match is altered in three ways, each starting from the untouched lines: the
// header's content digest, a stored digest, and the touches themselves.
TEST(ReplayTest, TamperedRecordingsAreRefusedOrStopAtTheFirstDifferingDigest) {
    TempFolder folder;
    const std::filesystem::path recording = folder / "session.jsonl";
    ASSERT_EQ(RunProgram(folder, "--headless --seed 3 --autoplay TwoPlayerMode --matches 1 --data-dir '" +
                                     (folder / "played").string() + "' --record '" + recording.string() + "'")
                  .status,
              0);
    const std::vector<std::string> original = Lines(ReadAll(recording));
    const std::filesystem::path tampered = folder / "tampered.jsonl";
    int dataDirs = 0;
    auto replay = [&] {
        // Each replay gets a data folder of its own (replayed1, replayed2, ...), because a folder
        // that already holds a save is refused.
        return RunProgram(folder, "--headless --replay '" + tampered.string() + "' --data-dir '" +
                                      (folder / ("replayed" + std::to_string(++dataDirs))).string() + "'");
    };

    // Other content: refused before anything runs.
    std::vector<std::string> lines = original;
    // 18 is the length of the searched text, which moves the position to the first of the digest's
    // 16 digits. The replacement is just as long, so the rest of the header stays intact.
    const size_t digestAt = lines[0].find("\"content_digest\":\"") + 18;
    lines[0].replace(digestAt, 16, "0123456789abcdef");
    Rewrite(tampered, lines);
    ProgramRun refused = replay();
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("was recorded with other content (digest 0123456789abcdef"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("replay refused"), std::string::npos) << refused.err;

    // A changed digest line: the replay stops at exactly that frame.
    lines = original;
    size_t changed = 0;
    for (size_t i = 1; i < lines.size() && !changed; ++i)
        if (lines[i].find("\"digest\"") != std::string::npos && lines[i].find("\"frame\":240") != std::string::npos) changed = i;
    ASSERT_NE(changed, 0u) << "a digest at frame 240";
    // The frame number is kept, so the line stays in order and only its digest can be at fault.
    lines[changed] = R"({"digest":"0000000000000000","frame":240})";
    Rewrite(tampered, lines);
    ProgramRun diverged = replay();
    EXPECT_EQ(diverged.status, 1);
    EXPECT_NE(diverged.err.find("diverged at frame 240:"), std::string::npos) << diverged.err;

    // A changed touch during the fight: caught at the first digest after it.
    lines = original;
    // The first aim move of the fight, with time before the next digest to show.
    size_t moved = 0;
    long frame = 0;
    for (size_t i = 1; i < lines.size() && !moved; ++i) {
        const size_t at = lines[i].find("\"frame\":");
        if (lines[i].find("[\"move\",") == std::string::npos || at == std::string::npos) continue;
        // 8 is the length of `"frame":`, and stol stops at the first character after the number.
        frame = std::stol(lines[i].substr(at + 8));
        // Digests are expected at multiples of 120 frames. A move at frame 250 (remainder 10) is
        // taken, one at 300 (remainder 60) is passed over. At least 81 frames are then left before
        // the next digest.
        if (frame % 120 < 40) moved = i;
    }
    ASSERT_NE(moved, 0u);
    // Half a second of aiming elsewhere (one frame alone may fall between two physics steps).
    for (size_t i = moved; i < lines.size(); ++i) {
        const size_t at = lines[i].find("\"frame\":");
        if (lines[i].find("[\"move\",") == std::string::npos || at == std::string::npos) continue;
        const long f = std::stol(lines[i].substr(at + 8));
        // Frame numbers rise through the file, so the first later one ends the loop. With a
        // remainder below 40, the last altered frame is at most 69 past a multiple of 120, so all
        // changes fall before the same digest.
        if (f > frame + 30) break;
        // The whole line is replaced, including other events of that frame, but its frame number
        // stays so that the file still parses.
        lines[i] = "{\"events\":[[\"move\",0,1280.0,700.0]],\"frame\":" + std::to_string(f) + "}";
    }
    Rewrite(tampered, lines);
    ProgramRun steered = replay();
    EXPECT_EQ(steered.status, 1);
    // The next multiple of 120 after the first change: for frame 250, 250 / 120 is 2 in whole
    // numbers, so 3 * 120 = 360. A change at frame 240 itself is expected to show at 360, too.
    const long expected = (frame / 120 + 1) * 120;
    EXPECT_NE(steered.err.find("diverged at frame " + std::to_string(expected) + ":"), std::string::npos)
        << "touch changed at frame " << frame << "\n" << steered.err;
}

TEST(ReplayTest, FileFaultsNameTheFileAndLine) {
    // A header the parser accepts, so that the cases built on it fail because of the lines that
    // follow.
    const std::string header =
        R"({"recording":2,"game_version":"1.0.0","content_digest":"0011223344556677","seed":1,"frame_seconds":0.016666666666666666,"screen":[1280,720],"network":true})";
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"", "rec.jsonl: not a recording (no header line)"},
        {R"({"frame":0})" "\n", "rec.jsonl:1: the first line must be the recording's header"},
        {header + "\n" + header + "\n", "rec.jsonl:2: a second header"},
        {header + "\n{\"frame\":5}\n{\"frame\":5}\n", "rec.jsonl:3: frame 5 comes after frame 5"},
        {header + "\n{\"frame\":5}\n{\"frame\":2,\"digest\":\"0000000000000000\"}\n",
         "rec.jsonl:3: the digest of frame 2 is out of order"},
        {header + "\n{\"frame\":9}\n{\"end\":4,\"digest\":\"0000000000000000\"}\n",
         "rec.jsonl:3: the end (4 frames) comes before the last recorded frame"},
        {header + "\n{\"end\":4,\"digest\":\"0000000000000000\"}\n{\"frame\":5}\n", "rec.jsonl:3: nothing may follow the end line"},
        {header + "\n\n{\"frame\":1,\"seconds\":1e999}\n", "rec.jsonl:3: "},
        {header + "\n{\"frame\":1,\"events\":[[\"down\",1,\"x\",2]]}\n",
         "rec.jsonl:2: event 1 (\"down\") position must be a number"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The text is passed in directly and "rec.jsonl" serves only as the name in the messages;
        // no such file is needed.
        EXPECT_FALSE(SessionReplayer::Parse(c.text, "rec.jsonl", error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << "\n  said: " << error;
    }
}

TEST(ReplayTest, ReplayTakesItsStartFromTheRecordingAlone) {
    // Each option is tried alone beside --replay, so one that was wrongly accepted cannot hide
    // behind another that is refused.
    for (const char* extra : {"--seed 4", "--autoplay TwoPlayerMode", "--scene Main", "--record other.jsonl"}) {
        std::string error;
        std::vector<std::string> args = {"--replay", "r.jsonl"};
        // Splits at spaces, so "--seed 4" becomes two arguments, as a shell would pass them.
        std::istringstream words(extra);
        for (std::string word; words >> word;) args.push_back(word);
        EXPECT_FALSE(CommandLine::Parse(args, error)) << extra;
        EXPECT_FALSE(error.empty()) << extra;
    }
}

TEST(ReplayTest, ADataFolderWithASaveIsNeverOverwrittenByAReplay) {
    TempFolder folder;
    const std::filesystem::path recording = folder / "session.jsonl";
    ASSERT_EQ(RunProgram(folder, "--headless --seed 3 --frames 30 --data-dir '" + (folder / "played").string() +
                                     "' --record '" + recording.string() + "'")
                  .status,
              0);
    // The file's bytes are kept, not its values, so that the comparison at the end notices any
    // change to the database file, even one that leaves the settings equal.
    const std::string before = ReadAll(folder / "played" / "settings.db");
    ProgramRun refused = RunProgram(folder, "--headless --replay '" + recording.string() + "' --data-dir '" +
                                         (folder / "played").string() + "'");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("already holds a saved game"), std::string::npos) << refused.err;
    EXPECT_EQ(ReadAll(folder / "played" / "settings.db"), before);
}

}  // namespace
}  // namespace Tumblekin
