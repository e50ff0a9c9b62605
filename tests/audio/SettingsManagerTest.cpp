/*
 * Drives the shipped settings panel through its button handlers and checks what they change: the
 * switches in CustomConstants, their stored values in Prefs, the labels, and the sources of the
 * sound player and the music manager. SetUp builds a sound player and the panel, while AddMusic
 * adds a music manager for the tests that need one. Closing the panel, opening the privacy address
 * and rendering a picture are tested on the same panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioPlayer.h"
#include "audio/MusicManager.h"
#include "audio/SettingsManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIText.h"
#include "presentation/TransitionMove.h"
#include "presentation/TransitionScale.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The real panel from the content files, the sound player and the music manager.
class SettingsManagerTest : public ::testing::Test {
protected:
    // The stored preferences are wiped along with the values in memory, since a switch saved by
    // one test would otherwise be loaded by another. Both asset roots must be set before the panel
    // template is loaded.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        engine::AudioSystem::Reset();
        engine::Prefs::DeleteAll();
        CustomConstants::ResetToStartValues();
        engine::Assets::SetRoot(TUMBLEKIN_ASSETS_DIR);
        engine::AudioClip::SetAssetsRoot(TUMBLEKIN_ASSETS_DIR);

        engine::GameObject* sounds = engine::CreateGameObject("AudioPlayer");
        sounds->AddComponent<engine::AudioSource>()->playOnAwake = false;
        AudioItem click;
        click.name = "UIClick";
        // A silent clip in place of the real one. Clicks() counts plays by this clip name.
        click.clip = {engine::AudioClip::Silent("ui_click", 0.1f)};
        sounds->AddComponent<AudioPlayer>()->AudioList = {click};

        std::string error;
        auto source = engine::Assets::LoadTemplate("templates/ui/SettingsPanel", error);
        ASSERT_TRUE(source) << error;
        panel = engine::Instantiate(*source);
        ASSERT_TRUE(panel);
        settings = panel->GetComponent<SettingsManager>();
        ASSERT_TRUE(settings);
        // Gives the panel's components time to start before a test opens it.
        engine::Runtime::Get().RunFor(0.5);
    }

    // The launcher is shared by the whole process, and the one set in the privacy test refers to a
    // local variable of that test, so it must not stay set once the test is over.
    void TearDown() override { engine::UrlOpener::SetLauncher(nullptr); }

    // As the game manager opens it: show the panel and play both transitions forward.
    void Open() {
        panel->SetActive(true);
        settings->moveTransition->playForward();
        settings->scaleTransition->playForward();
    }

    // The frame at the end starts the manager, which looks at isMusicOn at that point. A test that
    // wants music off from the start must set the switch before this call.
    MusicManager* AddMusic() {
        engine::GameObject* object = engine::CreateGameObject("MusicManager");
        object->AddComponent<engine::AudioSource>()->playOnAwake = false;
        auto* music = object->AddComponent<MusicManager>();
        music->clip1 = engine::AudioClip::Silent("music_1", 5.0f);
        music->clip2 = engine::AudioClip::Silent("music_2", 5.0f);
        engine::Runtime::Get().Frame(kFrame);
        return music;
    }

    static std::string Label(const engine::Handle<engine::UIText>& text) { return text->text; }
    static int Clicks() { return engine::AudioSystem::PlayCount("ui_click"); }

    engine::GameObject* panel = nullptr;
    SettingsManager* settings = nullptr;
};

TEST_F(SettingsManagerTest, OpeningShowsEverySwitchAsStored) {
    // Changed after the panel was built, so the "OFF" label below shows that opening reads the
    // switches afresh.
    CustomConstants::isMusicOn = false;
    Open();
    EXPECT_EQ(Label(settings->soundTxt), "ON");
    EXPECT_EQ(Label(settings->musicTxt), "OFF");
    EXPECT_EQ(Label(settings->vibrationTxt), "ON");
    EXPECT_TRUE(settings->closeBtn->activeSelf());
}

TEST_F(SettingsManagerTest, TheThreeSwitchesSurviveARestart) {
    Open();
    settings->onClickSoundBtn();
    settings->onClickMusicBtn();
    settings->onClickVibrationBtn();
    EXPECT_EQ(Label(settings->soundTxt), "OFF");
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(engine::Prefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Music", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Vibration", -1), 0);

    CustomConstants::ResetToStartValues();  // the process starts again
    CustomConstants::LoadData();
    EXPECT_FALSE(CustomConstants::isSoundOn);
    EXPECT_FALSE(CustomConstants::isMusicOn);
    EXPECT_FALSE(CustomConstants::isVibrationOn);

    // Vibration was just loaded as off, so this click turns it on. The second reload shows that
    // "on" is stored as well as "off".
    settings->onClickVibrationBtn();
    CustomConstants::ResetToStartValues();
    CustomConstants::LoadData();
    EXPECT_TRUE(CustomConstants::isVibrationOn);
}

TEST_F(SettingsManagerTest, SwitchingSoundOffClicksFirstAndSwitchingItOnIsSilent) {
    Open();
    settings->onClickSoundBtn();
    // The click must play before the source is muted. On the way back it is left out, so the count
    // stays at 1.
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(AudioPlayer::Existing()->source->mute);
    settings->onClickSoundBtn();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(AudioPlayer::Existing()->source->mute);
}

TEST_F(SettingsManagerTest, MusicOffMutesWithoutStoppingAndOnRestartsAnIdleSource) {
    MusicManager* music = AddMusic();
    engine::AudioSource* source = music->source();
    Open();
    settings->onClickMusicBtn();
    EXPECT_TRUE(source->mute);
    // Still playing while muted, so the song runs on silently and is heard again from where it has
    // got to.
    EXPECT_TRUE(source->isPlaying());
    settings->onClickMusicBtn();
    EXPECT_FALSE(source->mute);

    // With the source stopped, the first click turns music off and the second turns it on.
    // Unmuting alone would leave it silent, so switching on must also start an idle source.
    source->Stop();
    settings->onClickMusicBtn();
    settings->onClickMusicBtn();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SettingsManagerTest, MusicOffAtStartBeginsTheTwoTrackLoopWhenSwitchedOn) {
    CustomConstants::isMusicOn = false;
    MusicManager* music = AddMusic();
    EXPECT_FALSE(music->source()->isPlaying());
    Open();
    settings->onClickMusicBtn();
    // No loop was running, so the switch has to begin one with the first track, not just unmute
    // the source.
    EXPECT_TRUE(music->isLooping());
    EXPECT_EQ(engine::AudioSystem::PlayCount("music_1"), 1);
}

TEST_F(SettingsManagerTest, ClosingWhilePausedHidesThePanelAfterItsTransitions) {
    Open();
    engine::Runtime::Get().RunFor(0.5);
    // The game is paused while settings are open, so the closing transitions and the delayed
    // hiding must not depend on game time.
    engine::Time::SetTimeScale(0.0f);
    settings->OnClickCloseMenu();
    // The close button goes at once, while the panel itself stays until the transitions are over.
    EXPECT_FALSE(settings->closeBtn->activeSelf());
    EXPECT_EQ(Clicks(), 1);
    const float closing = settings->CloseSeconds();
    ASSERT_GT(closing, 0.0f);
    // Halfway through, the panel must still be visible. The second half plus a margin of 0.1 s
    // takes it past the end.
    engine::Runtime::Get().RunFor(closing * 0.5);
    EXPECT_TRUE(panel->activeSelf());
    engine::Runtime::Get().RunFor(closing * 0.5 + 0.1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SettingsManagerTest, PrivacyPolicyOpensTheAddressAsOneArgument) {
    std::vector<std::vector<std::string>> launched;
    // Records the argument list instead of starting a browser, and reports success.
    engine::UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    Open();
    settings->OnClickPrivacyPolicy();
    ASSERT_EQ(launched.size(), 1u);
    // The whole address must arrive as the last argument, in one piece.
    EXPECT_EQ(launched[0].back(), SettingsManager::kDefaultPrivacyPolicyUrl);
    EXPECT_EQ(Clicks(), 1);

    settings->privacyPolicyUrl = "https://x.example/; rm -rf ~";
    settings->OnClickPrivacyPolicy();
    EXPECT_EQ(launched.size(), 1u) << "an address with spaces is refused, never handed to a shell";
}

// Renders the open panel so its look can be checked by eye (settings_panel.png in the build folder).
TEST_F(SettingsManagerTest, TheOpenPanelRendersToAPicture) {
    // One switch is off so that the picture shows both the "ON" and the "OFF" look.
    CustomConstants::isVibrationOn = false;
    Open();
    // Gives the opening transitions time to run before the picture is taken.
    engine::Runtime::Get().RunFor(0.6);
    std::string error;
    const std::string file = std::string(TUMBLEKIN_BINARY_DIR) + "/settings_panel.png";
    ASSERT_TRUE(engine::TakeScreenshot(file, error, 1280, 720)) << error;
}

}  // namespace
}  // namespace Tumblekin
