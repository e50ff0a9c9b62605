#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
class UIText;
}  // namespace engine

namespace Tumblekin {

class TransitionMove;
class TransitionScale;

// The settings panel: sound, music and vibration switches, the privacy policy and
// the close button. It can be opened over a paused match, so it closes on real time.
class SettingsManager : public engine::Component {
public:
    // Privacy policy address used when the scene names none.
    static constexpr const char* kDefaultPrivacyPolicyUrl = "https://tumblekin.example/privacy-policy";

    // The sound switch's ON/OFF label.
    engine::Handle<engine::UIText> soundTxt;
    // The music switch's ON/OFF label.
    engine::Handle<engine::UIText> musicTxt;
    // The vibration switch's ON/OFF label.
    engine::Handle<engine::UIText> vibrationTxt;
    // The panel's slide in and out.
    engine::Handle<TransitionMove> moveTransition;
    // The panel's grow and shrink.
    engine::Handle<TransitionScale> scaleTransition;
    engine::Handle<engine::AudioSource> audioSource;  // the sound-effect source to mute
    engine::Handle<engine::AudioSource> musicSource;  // the music source to mute
    // The close button.
    engine::Handle<engine::GameObject> closeBtn;
    // Where the privacy-policy button leads; only http(s) addresses are opened.
    std::string privacyPolicyUrl = kDefaultPrivacyPolicyUrl;
    // The pill behind each ON/OFF label takes these colours, so a switch reads at a glance.
    engine::Color switchOnColor{0.24f, 0.80f, 0.45f, 1.0f};
    // Colour of the pill behind an OFF label.
    engine::Color switchOffColor{0.55f, 0.57f, 0.65f, 1.0f};

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "SettingsManager"; }

    // Buttons.
    void onClickSoundBtn();
    void onClickMusicBtn();
    void onClickVibrationBtn();
    void OnClickPrivacyPolicy();
    void OnClickCloseMenu();
    // Every label reads "ON" or "OFF" after its switch.
    void Assign();

    // The longer of the two transitions: how long closing takes.
    float CloseSeconds() const;

private:
    engine::Routine CloseAfter(float seconds);
    // The kept sound player's and music manager's sources stand in when the scene's
    // references went with a copy that a reloaded scene brought along.
    engine::AudioSource* EffectsSource() const;
    engine::AudioSource* MusicSource() const;
    void Label(const engine::Handle<engine::UIText>& label, bool on) const;
};

}  // namespace Tumblekin
