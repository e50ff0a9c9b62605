/*
 * Loads the shipped audio templates and plays them, so a name or clip that the code relies on but
 * the content lacks fails here. Load builds a template into the world, and the tests then go
 * through GlobalAudioPlayer or MusicManager and read the outcome from the AudioSystem play log.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioPlayer.h"
#include "audio/GlobalAudioPlayer.h"
#include "audio/MusicManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

class AudioContentTest : public ::testing::Test {
protected:
    // The world, the play log and the sound switches are shared by the whole process, so each test
    // starts by resetting them.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        engine::AudioSystem::Reset();
        CustomConstants::ResetToStartValues();
        engine::Assets::SetRoot(TUMBLEKIN_ASSETS_DIR);
        engine::AudioClip::SetAssetsRoot(TUMBLEKIN_ASSETS_DIR);
    }

    // Returns null when the template cannot be loaded. EXPECT only records the failure, so callers
    // wrap the call in ASSERT_TRUE to stop there.
    static engine::GameObject* Load(const std::string& name) {
        std::string error;
        auto source = engine::Assets::LoadTemplate(name, error);
        EXPECT_TRUE(source) << error;
        return source ? engine::Instantiate(*source) : nullptr;
    }
};

// Every effect the game asks for by name is in the table and sounds.
TEST_F(AudioContentTest, EveryNamedEffectOfTheGamePlaysFromTheTable) {
    ASSERT_TRUE(Load("templates/audio/AudioPlayer"));
    engine::Runtime::Get().RunFor(2.0);  // past every entry's minimum interval
    for (const char* name : {"UIClick", "Unlock", "FightBtn", "CrowdCheer", "KO", "BoneBreak", "Zombie"}) {
        // Comparing the log before and after catches both a missing name, which adds no record,
        // and a doubled one, which adds two.
        const size_t before = engine::AudioSystem::PlayLog().size();
        GlobalAudioPlayer::PlaySFX(name);
        ASSERT_EQ(engine::AudioSystem::PlayLog().size(), before + 1) << name;
        EXPECT_GT(GlobalAudioPlayer::audioPlayer->GetSFX(name)->length(), 0.0f) << name;
    }
}

TEST_F(AudioContentTest, TheMusicTemplateLoopsTwoLongTracks) {
    ASSERT_TRUE(Load("templates/audio/MusicManager"));
    // The manager starts its loop when the world runs, so one frame has to pass before looping and
    // the play count can be checked.
    engine::Runtime::Get().Frame(1.0 / 60.0);
    MusicManager* music = MusicManager::Existing();
    ASSERT_TRUE(music);
    ASSERT_TRUE(music->clip1 && music->clip2);
    EXPECT_GE(music->clip1->length(), 30.0f);
    EXPECT_GE(music->clip2->length(), 30.0f);
    EXPECT_TRUE(music->isLooping());
    EXPECT_EQ(engine::AudioSystem::PlayCount(music->clip1->name()), 1);
}

}  // namespace
}  // namespace Tumblekin
