// The clips in assets/audio as the game loads them: every name the game asks
// for is there, in a format SDL_mixer plays, loud enough, not clipped, and
// still what the synthesiser makes.

#include "ClipCatalog.h"
#include "WavFile.h"
#include "WavWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kAudioDir = std::filesystem::path(TUMBLEKIN_ASSETS_DIR) / "audio";

// Each name serves as file stem, recipe name and test name, so it must stay within letters, digits
// and underscores. A new clip needs an entry here as well as a recipe, or the catalogue test
// fails.
const std::vector<std::string> kEffectNames = {
    "ui_click", "unlock", "fight_btn", "crowd_cheer", "ko", "bone_break", "zombie",
    "hit_weapon_1", "hit_weapon_2", "hit_weapon_3", "hit_body_1", "hit_body_2", "hit_body_3",
    "power_jump", "shield", "explosion_1", "explosion_2",
    "special_sword", "special_hammer", "special_laser", "special_shot", "special_magic",
    "special_electric", "special_throw", "special_portal",
    "swing", "death_pop", "coin", "level_up", "countdown_tick", "lock_denied",
};
// The "music_" prefix matters: the format test uses it to choose the music limits over the effect
// limits.
const std::vector<std::string> kMusicNames = {"music_1", "music_2"};

std::vector<std::string> AllNames()
{
    std::vector<std::string> names = kEffectNames;
    names.insert(names.end(), kMusicNames.begin(), kMusicNames.end());
    return names;
}

double Decibels(double linear)
{
    // The floor keeps log10 away from zero, so a fully silent clip gives -180 dB and not minus
    // infinity.
    return 20.0 * std::log10(std::max(linear, 1e-9));
}

WavFile LoadClip(const std::string& name)
{
    return WavFile::Load(kAudioDir / (name + ".wav"));
}

class ShippedClip : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedClip, IsMonoPcm16AtAGameRate)
{
    const WavFile wav = LoadClip(GetParam());
    // Format tag 1 is uncompressed PCM in a WAV header.
    EXPECT_EQ(wav.formatTag, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    const bool isMusic = GetParam().rfind("music_", 0) == 0;
    if (isMusic) {
        EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
    } else {
        EXPECT_EQ(wav.sampleRate, 44100);
        EXPECT_GT(wav.Seconds(), 0.03);
        EXPECT_LT(wav.Seconds(), 5.0) << "effects are short; long ones hog mixer channels";
    }
}

TEST_P(ShippedClip, IsAudibleWithHeadroomAndNotClipped)
{
    const WavFile wav = LoadClip(GetParam());
    const double peakDb = Decibels(wav.Peak());
    // As linear peaks the two limits are 0.1 and about 0.94.
    EXPECT_GT(peakDb, -20.0) << "near silent";
    EXPECT_LT(peakDb, -0.5) << "no headroom left for the game's mix";
    const auto clipped = std::count_if(wav.samples.begin(), wav.samples.end(),
                                       [](std::int16_t s) { return std::abs(static_cast<int>(s)) >= 32700; });
    // Fewer than one sample in a thousand may sit near full scale: a one-second effect at 44100 Hz
    // may have 44 of them, but not 45.
    EXPECT_LT(static_cast<double>(clipped), 0.001 * static_cast<double>(wav.samples.size()));
}

TEST_P(ShippedClip, StartsAndEndsAtSilenceSoItNeverClicks)
{
    const WavFile wav = LoadClip(GetParam());
    ASSERT_FALSE(wav.samples.empty());
    // 328 is about one percent of the 16-bit full scale of 32767.
    EXPECT_LE(std::abs(static_cast<int>(wav.samples.front())), 328);
    EXPECT_LE(std::abs(static_cast<int>(wav.samples.back())), 328);
}

// Guards against a recipe edited without re-running the synthesiser.
TEST_P(ShippedClip, MatchesWhatTheSynthesiserRenders)
{
    const WavFile shipped = LoadClip(GetParam());
    const Tumblekin::Synth::SampleBuffer rendered = Tumblekin::Synth::ClipCatalog::Render(GetParam());
    ASSERT_EQ(shipped.sampleRate, rendered.SampleRate());
    // Equal lengths are asserted before the loop, which uses the rendered length to index the
    // shipped samples.
    ASSERT_EQ(shipped.samples.size(), rendered.Size()) << "re-run tumblekin_synth assets/audio";
    int worst = 0;
    for (std::size_t i = 0; i < rendered.Size(); ++i) {
        // The rendered sample is brought to the 16-bit steps of the file first, so the difference
        // is counted in those steps.
        const int expected = Tumblekin::Synth::WavWriter::Quantise(rendered[i]);
        worst = std::max(worst, std::abs(expected - shipped.samples[i]));
    }
    // A couple of steps allow for last-bit differences of another maths library.
    EXPECT_LE(worst, 2) << "re-run tumblekin_synth assets/audio";
}

INSTANTIATE_TEST_SUITE_P(AudioAssets, ShippedClip, ::testing::ValuesIn(AllNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Checks that apply to music alone, on top of those each clip gets as a ShippedClip.
class MusicLoop : public ::testing::TestWithParam<std::string> {};

TEST_P(MusicLoop, IsLongEnoughNotToFeelRepetitive)
{
    EXPECT_GE(LoadClip(GetParam()).Seconds(), 30.0);
}

// The music manager plays the tracks back to back: each end must run into any
// start without a jump, so both sides of the seam sit close to silence.
TEST_P(MusicLoop, SeamIsQuietAndContinuous)
{
    const WavFile wav = LoadClip(GetParam());
    // Besides rejecting a stub, this keeps the unsigned subtraction of the window from the size
    // below from wrapping round.
    ASSERT_GT(wav.samples.size(), 100000u);
    // This measures a track running into its own start. For two different tracks the 328 limit on
    // each first and last sample keeps the jump to 656 at most.
    const int jump = std::abs(static_cast<int>(wav.samples.back()) - static_cast<int>(wav.samples.front()));
    EXPECT_LE(jump, 328) << "a jump of " << jump << " at the seam clicks";
    // A twentieth of a second: 2205 samples at 44100 Hz, or 1102 at 22050 Hz after truncation.
    const std::size_t window = static_cast<std::size_t>(wav.sampleRate / 20);
    const double peak = wav.Peak();
    EXPECT_LT(wav.Rms(0, window), 0.1 * peak) << "the first 50 ms are loud";
    EXPECT_LT(wav.Rms(wav.samples.size() - window, window), 0.1 * peak) << "the last 50 ms are loud";
}

TEST_P(MusicLoop, KeepsPlayingThroughout)
{
    // No dead bar: a loop with a silent stretch sounds like the music stopped.
    const WavFile wav = LoadClip(GetParam());
    const std::size_t second = static_cast<std::size_t>(wav.sampleRate);
    const double overall = wav.Rms(0, wav.samples.size());
    // Walks the track in one-second windows that begin half a second in, so the quiet edges the
    // seam test demands do not count as a dead bar. At 44100 Hz the first window starts at sample
    // 22050, and a window that would reach the end of the track is not measured.
    for (std::size_t start = second / 2; start + second < wav.samples.size(); start += second) {
        // The limit is relative to the track's own loudness, so a soft track is not failed for
        // being soft.
        EXPECT_GT(wav.Rms(start, second), 0.3 * overall) << "quiet second at " << start / second << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(AudioAssets, MusicLoop, ::testing::ValuesIn(kMusicNames),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(AudioCatalogue, HoldsExactlyTheClipsTheGameAsksFor)
{
    std::vector<std::string> catalogued;
    for (const auto& recipe : Tumblekin::Synth::ClipCatalog::Recipes()) {
        catalogued.push_back(recipe.name);
    }
    std::vector<std::string> expected = AllNames();
    // Sorting makes the order of the recipes irrelevant, while comparing vectors and not sets
    // still catches a clip that is catalogued twice.
    std::sort(catalogued.begin(), catalogued.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(catalogued, expected);
}

TEST(AudioCatalogue, VariantsOfOneSoundDiffer)
{
    // The hit sounds are drawn at random per hit; identical variants would defeat that.
    for (const char* family : {"hit_weapon_", "hit_body_"}) {
        const WavFile first = LoadClip(std::string(family) + "1");
        for (const char* variant : {"2", "3"}) {
            EXPECT_NE(first.samples, LoadClip(std::string(family) + variant).samples) << family << variant;
        }
    }
}

}  // namespace
