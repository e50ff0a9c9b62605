/*
 * Tests how a named effect becomes a sound: GlobalAudioPlayer::PlaySFX goes to the one registered
 * AudioPlayer, which looks the name up in its AudioList. The sound switch and each entry's minimum
 * interval decide whether it plays, and the play log shows the outcome. Time moves only when a
 * test runs frames, so intervals can be checked with exact steps.
 */
#include <gtest/gtest.h>

#include "audio/AudioPlayer.h"
#include "audio/GlobalAudioPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

// Builds an entry with one silent clip of 0.1 s, so no sound file is needed. Plays are counted by
// clip name, so entries that must be told apart need different clip names.
AudioItem Entry(std::string name, float minTimeBetweenCall, std::string clipName) {
    AudioItem item;
    item.name = std::move(name);
    item.MinTimeBetweenCall = minTimeBetweenCall;
    item.clip = {engine::AudioClip::Silent(std::move(clipName), 0.1f)};
    return item;
}

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        engine::AudioSystem::Reset();
        CustomConstants::ResetToStartValues();
        engine::GameObject* object = engine::CreateGameObject("AudioPlayer");
        // Keeps the source from playing by itself, which could add a record that no test asked
        // for.
        object->AddComponent<engine::AudioSource>()->playOnAwake = false;
        player = object->AddComponent<AudioPlayer>();
        player->AudioList = {Entry("UIClick", 0.5f, "ui_click"), Entry("KO", 0.0f, "ko")};
        // Past the first interval: every entry's last play counts from game time 0.
        engine::Runtime::Get().RunFor(1.0);
    }

    static int Plays(const std::string& clip) { return engine::AudioSystem::PlayCount(clip); }

    AudioPlayer* player = nullptr;
};

TEST_F(AudioPlayerTest, PlaysTheNamedEntryOnceAsAnOverlappingSound) {
    GlobalAudioPlayer::PlaySFX("KO");
    ASSERT_EQ(Plays("ko"), 1);
    EXPECT_TRUE(engine::AudioSystem::PlayLog().back().oneShot);
    EXPECT_EQ(Plays("ui_click"), 0);
}

TEST_F(AudioPlayerTest, SoundOffIsSilentAndDoesNotSpendTheInterval) {
    CustomConstants::isSoundOn = false;
    // The time is read before and after the silenced call, since a refused call must leave the
    // entry exactly as it was.
    const float before = player->GetSFXItem("UIClick")->lastTimePlayed;
    GlobalAudioPlayer::PlaySFX("UIClick");
    EXPECT_EQ(Plays("ui_click"), 0);
    EXPECT_EQ(player->GetSFXItem("UIClick")->lastTimePlayed, before);

    // Switching sound back on right away plays: the silenced call did not rate-limit it.
    CustomConstants::isSoundOn = true;
    GlobalAudioPlayer::PlaySFX("UIClick");
    EXPECT_EQ(Plays("ui_click"), 1);
}

TEST_F(AudioPlayerTest, MinTimeBetweenCallDropsARepeatInsideTheInterval) {
    GlobalAudioPlayer::PlaySFX("UIClick");
    // 0.2 s is inside the entry's 0.5 s interval, so the second call is dropped.
    engine::Runtime::Get().RunFor(0.2);
    GlobalAudioPlayer::PlaySFX("UIClick");
    EXPECT_EQ(Plays("ui_click"), 1);

    // Now 0.2 + 0.4 = 0.6 s have passed since the sound last played. Had the dropped call
    // restarted the interval, only 0.4 s would count and this play would be refused.
    engine::Runtime::Get().RunFor(0.4);
    GlobalAudioPlayer::PlaySFX("UIClick");
    EXPECT_EQ(Plays("ui_click"), 2);
}

TEST_F(AudioPlayerTest, TheIntervalCountsGameTimeSoItHoldsWhilePaused) {
    GlobalAudioPlayer::PlaySFX("UIClick");
    // With the time scale at 0, game time stands still while frames go on, so the 2 s run below
    // takes nothing off the 0.5 s interval.
    engine::Time::SetTimeScale(0.0f);
    engine::Runtime::Get().RunFor(2.0);
    GlobalAudioPlayer::PlaySFX("UIClick");
    EXPECT_EQ(Plays("ui_click"), 1);
}

TEST_F(AudioPlayerTest, AnEntryListedTwicePlaysTwiceAndARateLimitedOneStopsTheCall) {
    // One call plays the entries that share its name, not just the first match.
    player->AudioList = {Entry("Hit", 0.0f, "hit_a"), Entry("Hit", 0.0f, "hit_b")};
    GlobalAudioPlayer::PlaySFX("Hit");
    EXPECT_EQ(Plays("hit_a"), 1);
    EXPECT_EQ(Plays("hit_b"), 1);

    player->AudioList = {Entry("Hit", 5.0f, "hit_a"), Entry("Hit", 0.0f, "hit_b")};
    // Puts the 5 s limit in force from this moment. The second entry has no limit of its own, so
    // its count staying at 1 shows that the call ended at the first.
    player->AudioList[0].lastTimePlayed = engine::Time::time();
    GlobalAudioPlayer::PlaySFX("Hit");
    EXPECT_EQ(Plays("hit_b"), 1) << "the limited first entry cancels the rest of the call";
}

TEST_F(AudioPlayerTest, EntryVolumeAndLoopGoToTheSource) {
    // Entry 1 is "KO", as listed in SetUp.
    player->AudioList[1].volume = 0.25f;
    GlobalAudioPlayer::PlaySFX("KO");
    EXPECT_FLOAT_EQ(player->source->volume, 0.25f);
    EXPECT_FALSE(player->source->loop);
}

TEST_F(AudioPlayerTest, UnknownEmptyOrUnregisteredNamesPlayNothing) {
    GlobalAudioPlayer::PlaySFX("NoSuchEffect");
    GlobalAudioPlayer::PlaySFX("");
    engine::Runtime::Get().Destroy(&player->gameObject());
    // Lets the removal take effect, so the next call finds no registered player and must simply do
    // nothing.
    engine::Runtime::Get().Frame(1.0 / 60.0);
    GlobalAudioPlayer::PlaySFX("KO");
    EXPECT_TRUE(engine::AudioSystem::PlayLog().empty());
}

TEST_F(AudioPlayerTest, TheFirstPlayerIsKeptAndACopyFromAReloadedSceneStepsAside) {
    // A second player stands in the world, as it would after loading a scene that carries its own.
    // The registered player must still be the first one once a frame has run.
    engine::GameObject* copy = engine::CreateGameObject("AudioPlayer");
    copy->AddComponent<engine::AudioSource>()->playOnAwake = false;
    copy->AddComponent<AudioPlayer>();
    engine::Runtime::Get().Frame(1.0 / 60.0);
    EXPECT_EQ(GlobalAudioPlayer::audioPlayer.Get(), player);
    EXPECT_EQ(AudioPlayer::Existing(), player);
}

TEST_F(AudioPlayerTest, PositionalPlayMakesASourceThatRemovesItselfAfterTheClip) {
    engine::GameObject* parent = engine::CreateGameObject("Arena");
    GlobalAudioPlayer::PlaySFXAtPosition("KO", {3.0f, 4.0f, 0.0f}, &parent->transform());
    ASSERT_EQ(parent->ChildCount(), 1);
    engine::GameObject* sound = parent->ChildObject(0);
    EXPECT_EQ(sound->name, "KO");
    EXPECT_FLOAT_EQ(sound->GetComponent<engine::AudioSource>()->spatialBlend, 1.0f);
    EXPECT_EQ(Plays("ko"), 1);
    // 0.3 s is well past the 0.1 s clip, so the child object made for the sound must be gone.
    engine::Runtime::Get().RunFor(0.3);
    EXPECT_EQ(parent->ChildCount(), 0);
}

}  // namespace
}  // namespace Tumblekin
