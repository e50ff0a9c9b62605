// The synthesiser's own parts: what would make the shipped clips wrong.

#include "ClipCatalog.h"
#include "Mastering.h"
#include "MusicRenderer.h"
#include "Pitch.h"
#include "SampleBuffer.h"
#include "Score.h"
#include "WavFile.h"
#include "WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

using namespace Tumblekin::Synth;

// Both renders run in one process, and the samples are compared exactly with no tolerance, so a
// generator seeded from the clock or left running between calls would fail here.
TEST(ClipRendering, IsDeterministic)
{
    const SampleBuffer first = ClipCatalog::Render("crowd_cheer");
    const SampleBuffer second = ClipCatalog::Render("crowd_cheer");
    EXPECT_EQ(first.Samples(), second.Samples());
}

TEST(ClipRendering, DoesNotDependOnWhatWasRenderedBefore)
{
    // Each clip seeds its own noise, so adding or reordering clips changes no other file.
    const SampleBuffer alone = ClipCatalog::Render("explosion_2");
    // The returned buffer is dropped. The call only has to sit between the two renders, so that
    // noise state carried over from one clip into the next would show up as a difference.
    ClipCatalog::Render("bone_break");
    EXPECT_EQ(ClipCatalog::Render("explosion_2").Samples(), alone.Samples());
}

TEST(ClipRendering, RejectsUnknownNames)
{
    try {
        ClipCatalog::Render("kazoo");
        // Reached only if Render returns normally. An exception of another type is not caught
        // below either, and gtest reports that as a failure too.
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("kazoo"), std::string::npos);
    }
}

TEST(WavWriter, RoundTripsThroughAnIndependentReader)
{
    SampleBuffer buffer(22050, 0.0);
    buffer.Resize(5);
    buffer[0] = 0.0f;
    buffer[1] = 0.5f;
    buffer[2] = -0.5f;
    buffer[3] = 1.7f;   // out of range: must clamp, not wrap around
    buffer[4] = -3.0f;
    const WavFile wav = WavFile::Parse(WavWriter::Encode(buffer));
    EXPECT_EQ(wav.formatTag, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, 22050);
    EXPECT_EQ(wav.bitsPerSample, 16);
    // The numbers fit a scale of 32767 with halves rounded away from zero: 0.5 x 32767 = 16383.5
    // becomes 16384. The two out-of-range samples end at plus and minus 32767, so -32768 is not
    // expected even for -3.0.
    EXPECT_EQ(wav.samples, (std::vector<std::int16_t>{0, 16384, -16384, 32767, -32767}));
}

TEST(WavWriter, NamesTheFileItCannotWrite)
{
    const SampleBuffer buffer(44100, 0.01);
    try {
        WavWriter::Write("/nonexistent-folder/clip.wav", buffer);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent-folder/clip.wav"), std::string::npos);
    }
}

TEST(Mastering, SoftClipIsTransparentBelowTheKneeAndBoundedAbove)
{
    EXPECT_FLOAT_EQ(Mastering::SoftClip(0.5f, 0.75f), 0.5f);
    EXPECT_FLOAT_EQ(Mastering::SoftClip(-0.7f, 0.75f), -0.7f);
    // Carries the last output along the sweep, so each step is compared with the one before it.
    // Starting at zero also requires that silence does not come out negative.
    float previous = 0.0f;
    for (float input = 0.0f; input < 20.0f; input += 0.01f) {
        const float output = Mastering::SoftClip(input, 0.75f);
        EXPECT_LE(output, 1.0f);
        EXPECT_GE(output, previous) << "soft clip must not fold back at " << input;
        EXPECT_FLOAT_EQ(Mastering::SoftClip(-input, 0.75f), -output);
        previous = output;
    }
}

TEST(Mastering, FinishLandsOnThePeakAndFadesToZero)
{
    // The sine swings by 3 around an offset of 0.5, so the input reaches about 3.5, far past full
    // scale. The first sample is 0.5 rather than 0, so the zero expected there after Finish cannot
    // come from the sine's own start.
    SampleBuffer loud = SampleBuffer::Generate(44100, 0.2, [](double t) { return 3.0 * std::sin(2000.0 * t) + 0.5; });
    Mastering::Finish(loud, {-2.0, 1.3, 0.75, true, 0.001, 0.01});
    // Converts the linear peak to decibels: -2 dB is a peak of about 0.794.
    EXPECT_NEAR(20.0 * std::log10(loud.Peak()), -2.0, 0.01);
    EXPECT_EQ(loud[0], 0.0f);
    EXPECT_EQ(loud[loud.Size() - 1], 0.0f);
}

struct NoteCase {
    const char* name;
    int midi;
};

TEST(Pitch, ParsesNoteNames)
{
    // Note numbers follow 12 x (octave + 1) + semitones above C: C#5 is 12 x 6 + 1 = 73 and Bb3 is
    // 12 x 4 + 10 = 58.
    const NoteCase cases[] = {{"A4", 69}, {"C4", 60}, {"C#5", 73}, {"Bb3", 58}, {"G#5", 80}, {"E2", 40}};
    for (const NoteCase& note : cases) {
        EXPECT_EQ(Pitch::Parse(note.name), note.midi) << note.name;
    }
    EXPECT_DOUBLE_EQ(Pitch::Frequency(69), 440.0);
    // Twelve semitones above 69 is one octave, which doubles 440.
    EXPECT_NEAR(Pitch::Frequency(81), 880.0, 1e-9);
}

TEST(Score, PlacesNotesAfterRests)
{
    // The second argument is the beat where the text starts. A4 sits at 8 and lasts 1, the rest
    // adds 0.5 without making a note, and the bar line takes no time, so C5 lands on 9.5. Length
    // counts 1 + 0.5 + 1.5 = 3 and leaves the start out.
    const auto notes = Score::Parse("A4:1 r:.5 | C5:1.5", 8.0);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_DOUBLE_EQ(notes[0].beat, 8.0);
    EXPECT_EQ(notes[0].midi, 69);
    EXPECT_DOUBLE_EQ(notes[1].beat, 9.5);
    EXPECT_DOUBLE_EQ(notes[1].beats, 1.5);
    EXPECT_DOUBLE_EQ(Score::Length("A4:1 r:.5 | C5:1.5"), 3.0);
}

TEST(Score, RejectsBadTokensNamingThem)
{
    struct BadCase {
        const char* text;
        const char* mentioned;
    };
    const BadCase cases[] = {
        {"A4:1 E5", "E5"},       // no length
        {"H5:1", "H5"},          // no such note
        {"A4:0", "A4:0"},        // zero length would stack notes
        {"A4:1 C5:x", "C5:x"},   // length not a number
    };
    for (const BadCase& bad : cases) {
        try {
            Score::Parse(bad.text);
            // Unlike FAIL, this records the failure and carries on, so the remaining cases still
            // run.
            ADD_FAILURE() << "accepted " << bad.text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(bad.mentioned), std::string::npos) << error.what();
        }
    }
}

TEST(MusicRenderer, RejectsAPlanWhosePartsDisagreeOnLength)
{
    SongPlan plan;
    plan.bars = {{45, {57, 60, 64}}, {41, {57, 60, 65}}};
    plan.drums = {{"x...............", "................", "................"}};
    plan.padBars = "..";
    // The drums cover one bar while bars and padBars cover two. The braces matter: as a statement,
    // MusicRenderer(plan) would declare a new variable called plan instead of building a renderer
    // from this one.
    EXPECT_THROW(MusicRenderer{plan}, std::invalid_argument);
    // A second drum bar removes the first mismatch, which leaves the melody as the only reason for
    // the next throw.
    plan.drums.push_back(plan.drums.front());
    plan.melody = "A4:4 C5:4 E5:1";  // nine beats in an eight-beat loop
    EXPECT_THROW(MusicRenderer{plan}, std::invalid_argument);
}

TEST(MusicRenderer, LoopLastsExactlyItsBars)
{
    SongPlan plan;
    plan.bpm = 120.0;
    plan.bars = {{45, {57, 60, 64}}, {41, {57, 60, 65}}};
    plan.drums.assign(2, {"x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.x."});
    plan.bassPattern = {{0.0, 1.0, 0}};
    // 2 + 2 + 4 = 8 beats, matching the two bars, so the constructor's length checks pass.
    plan.melody = "A4:2 C5:2 E5:4";
    plan.padBars = "pp";
    MusicRenderer renderer(plan);
    const SampleBuffer loop = renderer.Render();
    // Eight beats of 0.5 s make 4 s. The size is compared exactly, so a note still ringing at the
    // end may not lengthen the loop.
    EXPECT_EQ(loop.Size(), 4u * 44100u);  // two bars of 4/4 at 120 BPM
    EXPECT_GT(loop.Peak(), 0.5f);
}

}  // namespace
