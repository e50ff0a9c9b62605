/*
 * Plays silent clips of known length through an AudioSource and checks what sounds, for how long
 * and how loud. Run moves the Runtime on in steps of 0.01 seconds, which lets the AudioSystem
 * added to it run voices out. Results are read from the source itself and from AudioSystem's
 * static voice list and play log. Those statics are shared between tests, so SetUp resets them
 * before the speaker object is made.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        AudioSystem::Reset();
        Log::SetQuiet(true);
        // The runtime gets the address of a fixture member. TearDown resets the runtime while that
        // member still exists.
        Runtime::Get().AddSystem(&audio_);
        object_ = CreateGameObject("Speaker");
        source_ = object_->AddComponent<AudioSource>();
    }
    void TearDown() override { Runtime::Reset(); }

    void Run(double seconds) { Runtime::Get().RunFor(seconds, 0.01); }

    AudioSystem audio_{AudioSystem::Backend::Null};
    GameObject* object_ = nullptr;
    AudioSource* source_ = nullptr;
    // No file or assets root is needed: a silent clip has just a name and a length, and the tests
    // time themselves by these 0.5 and 1 second lengths.
    std::shared_ptr<AudioClip> half_ = AudioClip::Silent("half", 0.5f);
    std::shared_ptr<AudioClip> second_ = AudioClip::Silent("second", 1.0f);
};

TEST_F(AudioSourceTest, PlaysUntilTheClipsTimeRunsOut) {
    source_->clip = half_;
    EXPECT_FALSE(source_->isPlaying());
    source_->Play();
    EXPECT_TRUE(source_->isPlaying());
    Run(0.4);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.4f, 1e-4f);
    // 0.4 + 0.2 is past the clip's 0.5 seconds. A finished source reads time 0, not the clip's
    // length.
    Run(0.2);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.0f);
    EXPECT_TRUE(AudioSystem::ActiveVoices().empty());
}

// The device keeps playing while the game is paused; so does the source's clock.
TEST_F(AudioSourceTest, PlayingTimeRunsOnRealTimeNotGameSpeed) {
    source_->clip = half_;
    source_->Play();
    Time::SetTimeScale(0.0f);
    Run(0.6);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndThePlayingClip) {
    source_->clip = second_;
    source_->Play();
    source_->PlayOneShot(half_, 0.5f);
    Run(0.3);
    source_->PlayOneShot(half_);
    // The clip and two one-shots make three voices. Only the one-shots are of "half", hence the
    // count of 2.
    EXPECT_EQ(AudioSystem::ActiveVoices().size(), 3u);
    EXPECT_EQ(AudioSystem::PlayCount("half"), 2);

    // At 0.6 seconds the first one-shot ended at 0.5, while the second runs from 0.3 to 0.8 and
    // the clip to 1.0.
    Run(0.3);  // the first one-shot is over, the second still sounds
    EXPECT_EQ(AudioSystem::ActiveVoices().size(), 2u);
    source_->Play();  // restarting the clip leaves the one-shot alone
    EXPECT_EQ(AudioSystem::ActiveVoices().size(), 2u);
    EXPECT_NEAR(source_->time(), 0.0f, 1e-6f);

    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(AudioSystem::ActiveVoices().empty());
}

TEST_F(AudioSourceTest, OneShotAloneCountsAsPlaying) {
    source_->PlayOneShot(half_);
    EXPECT_TRUE(source_->isPlaying());
    Run(0.6);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PlayLogRecordsWhatPlayedWhenAndHowLoud) {
    source_->volume = 0.8f;
    source_->mute = true;
    Run(0.25);
    source_->PlayOneShot(half_, 0.5f);
    ASSERT_EQ(AudioSystem::PlayLog().size(), 1u);
    const AudioPlayRecord& record = AudioSystem::PlayLog()[0];
    EXPECT_EQ(record.clipName, "half");
    EXPECT_EQ(record.objectName, "Speaker");
    EXPECT_NEAR(record.realTime, 0.25, 1e-6);
    // The source's 0.8 times the one-shot's 0.5. Muting is logged as its own flag and doesn't turn
    // this volume to zero.
    EXPECT_FLOAT_EQ(record.volume, 0.4f);
    EXPECT_TRUE(record.oneShot);
    EXPECT_TRUE(record.muted);
    AudioSystem::ClearPlayLog();
    EXPECT_EQ(AudioSystem::PlayCount("half"), 0);
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndFinishesItsPassWhenTheLoopIsSwitchedOff) {
    source_->clip = half_;
    source_->loop = true;
    source_->Play();
    Run(1.2);
    EXPECT_TRUE(source_->isPlaying());
    // 1.2 seconds is two full passes of 0.5 and 0.2 into the third.
    EXPECT_NEAR(source_->time(), 0.2f, 1e-3f);
    source_->loop = false;
    Run(0.2);
    EXPECT_TRUE(source_->isPlaying()) << "the current pass plays out";
    // The third pass ends at 1.5 seconds: at 1.4 it was still sounding, at 1.55 it is over.
    Run(0.15);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PausedTimeDoesNotCount) {
    source_->clip = half_;
    source_->Play();
    Run(0.2);
    source_->Pause();
    EXPECT_FALSE(source_->isPlaying());
    Run(1.0);
    source_->UnPause();
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.2f, 1e-3f);
    // The clip had 0.3 seconds left when paused, so 0.35 more finishes it; the paused second used
    // up nothing.
    Run(0.35);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, MasterVolumeAndMuteScaleWhatIsHeard) {
    source_->volume = 0.8f;
    source_->PlayOneShot(half_, 0.5f);
    AudioSystem::SetMasterVolume(0.5f);
    ASSERT_EQ(AudioSystem::ActiveVoices().size(), 1u);
    // 0.8 * 0.5 * 0.5 = 0.2. The master volume was changed after the one-shot began, so voices
    // already sounding follow it too.
    EXPECT_FLOAT_EQ(AudioSystem::ActiveVoices()[0].effectiveVolume, 0.2f);
    source_->mute = true;
    EXPECT_FLOAT_EQ(AudioSystem::ActiveVoices()[0].effectiveVolume, 0.0f);
    EXPECT_TRUE(source_->isPlaying()) << "a muted source keeps its place in the clip";

    // Values outside 0 to 1 are clamped to the nearer end.
    AudioSystem::SetMasterVolume(3.0f);
    EXPECT_EQ(AudioSystem::MasterVolume(), 1.0f);
    AudioSystem::SetMasterVolume(-1.0f);
    EXPECT_EQ(AudioSystem::MasterVolume(), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndDisablingStops) {
    GameObject* music = CreateGameObject("Music");
    // Switched off first, so the clip can be set before the source is enabled. playOnAwake isn't
    // touched, so this also checks that it is on by default.
    music->SetActive(false);
    auto* source = music->AddComponent<AudioSource>();
    source->clip = second_;
    EXPECT_FALSE(source->isPlaying());
    music->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    music->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlay) {
    source_->clip = half_;
    source_->SetEnabled(false);
    LogCapture log;
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
    EXPECT_EQ(AudioSystem::PlayCount("half"), 0);
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesNoVoices) {
    source_->PlayOneShot(second_);
    Destroy(object_);
    // Destroy waits for the end of a frame, so the voice is checked only after two short frames.
    // object_ and source_ must not be used from here on.
    Run(0.02);
    EXPECT_TRUE(AudioSystem::ActiveVoices().empty());
}

TEST_F(AudioSourceTest, ListenerAndSourceAreKnownToTheContentFiles) {
    const ComponentTypeInfo* source = ComponentRegistry::Get().Find("AudioSource");
    ASSERT_NE(source, nullptr);
    // Content files refer to fields by these strings, so renaming one in the registry breaks the
    // files that use it.
    for (const char* field : {"clip", "volume", "loop", "mute", "playOnAwake", "pitch", "spatialBlend", "minDistance"}) {
        EXPECT_NE(source->FindField(field), nullptr) << field;
    }
    EXPECT_NE(ComponentRegistry::Get().Find("AudioListener"), nullptr);
}

}  // namespace
}  // namespace engine
