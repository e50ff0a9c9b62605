/*
 * Tests the background music, which plays two tracks in turn without end and survives a scene
 * change. Silent clips of known length make the order and timing predictable, and the play log
 * records each start of a track. The manager starts by itself when frames run, unless music is
 * switched off by then, in which case it waits for PlayMusic.
 */
#include <gtest/gtest.h>

#include "audio/MusicManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

class MusicManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        engine::AudioSystem::Reset();
        CustomConstants::ResetToStartValues();
    }

    // The tracks last 1 s and 2 s, and the run times in the tests are worked out from these
    // lengths.
    static MusicManager* MakeManager() {
        engine::GameObject* object = engine::CreateGameObject("MusicManager");
        object->AddComponent<engine::AudioSource>()->playOnAwake = false;
        auto* manager = object->AddComponent<MusicManager>();
        manager->clip1 = engine::AudioClip::Silent("music_1", 1.0f);
        manager->clip2 = engine::AudioClip::Silent("music_2", 2.0f);
        return manager;
    }

    static std::vector<std::string> PlayedClips() {
        std::vector<std::string> names;
        for (const auto& record : engine::AudioSystem::PlayLog()) names.push_back(record.clipName);
        return names;
    }
};

TEST_F(MusicManagerTest, TheTwoTracksPlayInTurnWithoutEnd) {
    MakeManager();
    engine::Runtime::Get().RunFor(0.5);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"music_1"}));
    engine::Runtime::Get().RunFor(1.0);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"music_1", "music_2"}));
    // Tracks start at 0, 1, 3 and 4 s, and the next would start at 6 s. The runs add up to 0.5 +
    // 1.0 + 4.0 = 5.5 s, so exactly four plays are logged.
    engine::Runtime::Get().RunFor(4.0);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"music_1", "music_2", "music_1", "music_2"}));
}

TEST_F(MusicManagerTest, MusicOffAtStartStartsNoLoopUntilPlayMusic) {
    CustomConstants::isMusicOn = false;
    MusicManager* manager = MakeManager();
    engine::Runtime::Get().RunFor(3.0);
    EXPECT_TRUE(PlayedClips().empty());
    // isMusicOn is still false here: the switch holds back the automatic start, not a direct call.
    manager->PlayMusic();
    engine::Runtime::Get().RunFor(0.1);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"music_1"}));
}

TEST_F(MusicManagerTest, ASceneReloadKeepsTheSongGoing) {
    MusicManager* kept = MakeManager();
    engine::Runtime::Get().SetSceneLoader([](const std::string&) {
        MakeManager();  // the main scene carries its own copy
        return true;
    });
    engine::Runtime::Get().RunFor(0.5);
    ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow("Main"));
    // Only 0.7 s have passed in all, less than the 1 s track, so a second record could only come
    // from a restart or from the new copy playing.
    engine::Runtime::Get().RunFor(0.2);
    EXPECT_EQ(MusicManager::Existing(), kept);
    EXPECT_EQ(engine::FindObjectsOfType<MusicManager>().size(), 1u);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"music_1"})) << "the song was not restarted";
}

}  // namespace
}  // namespace Tumblekin
