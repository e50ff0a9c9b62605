/*
 * Flips the sound, music and vibration flags in CustomConstants from button clicks and carries
 * each change into its label, its audio source where there is one, and the saved settings. The
 * panel keeps no copy of the flags, so it reads them afresh each time it is enabled. Closing plays
 * the transitions backwards and starts a coroutine that hides the object once the longer one has
 * had its time.
 */
#include "audio/SettingsManager.h"

#include <algorithm>

#include "audio/AudioPlayer.h"
#include "audio/GlobalAudioPlayer.h"
#include "audio/MusicManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "presentation/TransitionMove.h"
#include "presentation/TransitionScale.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

constexpr const char* kClick = "UIClick";

}  // namespace

void SettingsManager::OnEnable() {
    // OnClickCloseMenu hides this button, so without this a reopened panel would have no way to be
    // closed by it.
    if (engine::GameObject* close = closeBtn.Get()) close->SetActive(true);
    Assign();
}

// Saves however the panel gets hidden, not just through its close button.
void SettingsManager::OnDisable() { CustomConstants::SaveSettingsData(); }

// The pill is found as the label's parent, so a missing label leaves the pill alone too, and a
// label without a parent still gets its text.
void SettingsManager::Label(const engine::Handle<engine::UIText>& label, bool on) const {
    engine::UIText* text = label.Get();
    if (!text) return;
    text->SetText(on ? "ON" : "OFF");
    if (engine::GameObject* pill = text->gameObject().ParentObject())
        if (auto* image = pill->GetComponent<engine::UIImage>()) image->color = on ? switchOnColor : switchOffColor;
}

void SettingsManager::Assign() {
    Label(soundTxt, CustomConstants::isSoundOn);
    Label(musicTxt, CustomConstants::isMusicOn);
    Label(vibrationTxt, CustomConstants::isVibrationOn);
}

engine::AudioSource* SettingsManager::EffectsSource() const {
    if (engine::AudioSource* own = audioSource.Get()) return own;
    AudioPlayer* player = GlobalAudioPlayer::audioPlayer.Get();
    return player ? player->source.Get() : nullptr;
}

engine::AudioSource* SettingsManager::MusicSource() const {
    if (engine::AudioSource* own = musicSource.Get()) return own;
    MusicManager* music = MusicManager::Existing();
    return music ? music->source() : nullptr;
}

void SettingsManager::onClickSoundBtn() {
    // Clicked before the flip: switching sound off still clicks, switching it on does not.
    GlobalAudioPlayer::PlaySFX(kClick);
    CustomConstants::isSoundOn = !CustomConstants::isSoundOn;
    Label(soundTxt, CustomConstants::isSoundOn);
    if (engine::AudioSource* effects = EffectsSource()) effects->mute = !CustomConstants::isSoundOn;
    CustomConstants::SaveSettingsData();
}

void SettingsManager::onClickMusicBtn() {
    GlobalAudioPlayer::PlaySFX(kClick);
    CustomConstants::isMusicOn = !CustomConstants::isMusicOn;
    Label(musicTxt, CustomConstants::isMusicOn);
    // Turning music off ends after the mute. Turning it on starts playback just when the source is
    // not already playing.
    if (engine::AudioSource* music = MusicSource()) {
        music->mute = !CustomConstants::isMusicOn;
        if (!music->mute && !music->isPlaying()) {
            // With music off at start the two-track loop never began; start it rather
            // than replaying a lone clip, so the songs keep alternating from here on.
            MusicManager* manager = music->GetComponent<MusicManager>();
            // PlayMusic would restart a running loop from the first track, hence the isLooping
            // test. A source with no manager on its own object plays its own clip.
            if (manager && !manager->isLooping())
                manager->PlayMusic();
            else
                music->Play();
        }
    }
    CustomConstants::SaveSettingsData();
}

// There is no source to mute here: Vibration reads the flag at each tap, so the flip counts from
// the next one.
void SettingsManager::onClickVibrationBtn() {
    GlobalAudioPlayer::PlaySFX(kClick);
    CustomConstants::isVibrationOn = !CustomConstants::isVibrationOn;
    Label(vibrationTxt, CustomConstants::isVibrationOn);
    CustomConstants::SaveSettingsData();
}

void SettingsManager::OnClickPrivacyPolicy() {
    GlobalAudioPlayer::PlaySFX(kClick);
    engine::UrlOpener::Open(privacyPolicyUrl);
}

// A move of 0.3 s and a scale of 0.5 s give 0.5; with neither set the result is 0.
float SettingsManager::CloseSeconds() const {
    float seconds = 0.0f;
    if (TransitionMove* move = moveTransition.Get()) seconds = std::max(seconds, move->duration);
    if (TransitionScale* scale = scaleTransition.Get()) seconds = std::max(seconds, scale->duration);
    return seconds;
}

void SettingsManager::OnClickCloseMenu() {
    // Hidden first, so a second click cannot start another CloseAfter while the panel moves out.
    if (engine::GameObject* close = closeBtn.Get()) close->SetActive(false);
    GlobalAudioPlayer::PlaySFX(kClick);
    if (TransitionMove* move = moveTransition.Get()) move->playReverse();
    if (TransitionScale* scale = scaleTransition.Get()) scale->playReverse();
    CustomConstants::SaveSettingsData();
    StartCoroutine(CloseAfter(CloseSeconds()));
}

engine::Routine SettingsManager::CloseAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    gameObject().SetActive(false);
}

}  // namespace Tumblekin
