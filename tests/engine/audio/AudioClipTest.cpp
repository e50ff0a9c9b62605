/*
 * Builds small sound files byte by byte in a scratch folder and checks that AudioClip reads
 * length, rate and channel count from them, or says why it can't. MakeWav lays out the bytes,
 * Write stores them under the folder, and Load finds them by a name without extension. The assets
 * root is a static setting of AudioClip, so the fixture points it at the scratch folder before
 * each test and puts "assets" back afterwards.
 */
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Low byte first, as RIFF and Vorbis headers store numbers: 22050 is 0x5622 and comes out as 22 56
// 00 00.
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

// The defaults make half a second, 11025 frames at 22050 a second. Tests that pass {} count on
// that length.
struct WavShape {
    int frequency = 22050;
    int channels = 2;
    int bitsPerSample = 16;
    uint32_t frames = 11025;
    bool listChunkFirst = true;  // writers put metadata before the samples; odd size tests the padding
};

std::string MakeWav(const WavShape& shape) {
    // Bytes in one frame, all channels together: 2 * 16 / 8 = 4 by default, so 11025 frames take
    // 44100 bytes.
    const uint16_t blockAlign = static_cast<uint16_t>(shape.channels * shape.bitsPerSample / 8);
    std::string body = "WAVE";
    if (shape.listChunkFirst) {
        body += "LIST";
        // The size leaves out the pad byte. A reader that skips just these five bytes lands one
        // short of "fmt ".
        Put32(body, 5);
        body += std::string("INFOx", 5);
        body += '\0';  // pad byte
    }
    body += "fmt ";
    Put32(body, 16);
    Put16(body, 1);
    Put16(body, static_cast<uint16_t>(shape.channels));
    Put32(body, static_cast<uint32_t>(shape.frequency));
    Put32(body, static_cast<uint32_t>(shape.frequency) * blockAlign);
    Put16(body, blockAlign);
    Put16(body, static_cast<uint16_t>(shape.bitsPerSample));
    body += "data";
    Put32(body, shape.frames * blockAlign);
    body += std::string(shape.frames * blockAlign, '\0');
    std::string file = "RIFF";
    // The RIFF size covers "WAVE" and the chunks, but not the eight bytes of "RIFF" and the size
    // itself.
    Put32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        root_ = std::filesystem::temp_directory_path() / ("tumblekin_audio_" + std::to_string(getpid()));
        std::filesystem::create_directories(root_ / "audio");
        AudioClip::SetAssetsRoot(root_);
    }
    void TearDown() override {
        std::filesystem::remove_all(root_);
        AudioClip::SetAssetsRoot("assets");
    }
    void Write(const std::string& relative, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // Load opens the file.
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }

    std::filesystem::path root_;
};

TEST_F(AudioClipTest, LengthAndFormatComeFromTheWavHeaderPastOtherChunks) {
    Write("audio/beep.wav", MakeWav({}));
    std::string error;
    auto clip = AudioClip::Load("audio/beep", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->name(), "audio/beep");
    EXPECT_EQ(AudioClip::Load("audio/beep", error), clip) << "clips load once";
}

// Only the two places the length lives are real: the identification header
// on the first page and the granule position of the last page.
TEST_F(AudioClipTest, OggLengthIsTheLastPagesGranuleOverTheRate) {
    auto page = [](uint64_t granule, const std::string& payload) {
        std::string p = "OggS";
        p += '\0';
        p += '\0';
        for (int i = 0; i < 8; ++i) p += static_cast<char>((granule >> (8 * i)) & 0xff);
        p += std::string(13, '\0');  // serial, sequence, checksum, segment count
        return p + payload;
    };
    std::string id = std::string("\x01vorbis", 7);
    Put32(id, 0);
    id += static_cast<char>(1);
    Put32(id, 48000);
    // The filler between the pages means the second header has to be searched for. Its granule
    // gives 96000 / 48000 = 2 seconds.
    Write("audio/tune.ogg", page(0, id) + std::string(1000, 'x') + page(96000, std::string(50, 'y')));
    std::string error;
    auto clip = AudioClip::Load("audio/tune", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    EXPECT_EQ(clip->frequency(), 48000);
    EXPECT_EQ(clip->channels(), 1);
}

TEST_F(AudioClipTest, TruncatedDataCountsOnlyTheSamplesPresent) {
    std::string wav = MakeWav({44100, 1, 16, 44100, false});
    // One channel of 16 bits is 2 bytes a frame, 88200 in all. Cutting 44100 leaves 22050 frames,
    // half a second at 44100 Hz.
    wav.resize(wav.size() - 44100);  // half the samples lost; the header still claims one second
    Write("audio/cut.wav", wav);
    std::string error;
    auto clip = AudioClip::Load("audio/cut", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST_F(AudioClipTest, BadFilesAndNamesGiveErrorsNamingTheClipAndWhatIsWrong) {
    Write("audio/text.wav", "this is not a sound");
    std::string noData = MakeWav({});
    // Cuts just before the data chunk's tag, so the format chunk stays whole and only the samples
    // are absent.
    noData.resize(noData.find("data"));
    Write("audio/nodata.wav", noData);
    struct Case {
        const char* name;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"audio/text", "text.wav: not a RIFF/WAVE file"},
        {"audio/nodata", "nodata.wav: no data chunk"},
        {"audio/missing", "no file " + (root_ / "audio/missing").string() + ".wav or .ogg"},
        {"../secrets/key", "the name must be a path inside the assets folder"},
        {"/etc/passwd", "the name must be a path inside the assets folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::Load(c.name, error)) << c.name;
        EXPECT_NE(error.find("audio clip \"" + std::string(c.name) + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST_F(AudioClipTest, ContentFieldsLoadClipsByNameThroughTheAssetRegistry) {
    Write("audio/ui_click.wav", MakeWav({}));
    const AssetTypes::Loader* loader = AssetTypes::Find(typeid(AudioClip));
    ASSERT_NE(loader, nullptr);
    std::string error;
    // The cast checks nothing at run time; it holds because the loader was looked up under
    // AudioClip's own type.
    auto loaded = std::static_pointer_cast<AudioClip>((*loader)("audio/ui_click", error));
    ASSERT_TRUE(loaded) << error;
    EXPECT_FLOAT_EQ(loaded->length(), 0.5f);
}

TEST_F(AudioClipTest, TheGamesOwnSoundsAllHaveALength) {
    AudioClip::SetAssetsRoot(TUMBLEKIN_ASSETS_DIR);
    // Entries aren't filtered by extension, so whatever lies directly in this folder must load as
    // a clip under its stem.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TUMBLEKIN_ASSETS_DIR) / "audio")) {
        const std::string name = "audio/" + entry.path().stem().string();
        std::string error;
        auto clip = AudioClip::Load(name, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_GT(clip->length(), 0.0f) << name;
    }
}

}  // namespace
}  // namespace engine
