/*
 * Ties the audio classes to the names that content uses for them. Each helper registers one type
 * with its fields in the given registry, and two of them also register the methods that buttons
 * can call. RegisterAudioComponents runs the helpers in turn and is the only entry point. The
 * quoted names are the link to the content: a C++ member can be renamed freely as long as its
 * string stays the same.
 */
#include "audio/AudioRegistrations.h"

#include "audio/AudioItem.h"
#include "audio/AudioPlayer.h"
#include "audio/GlobalAudioPlayer.h"
#include "audio/MusicManager.h"
#include "audio/SettingsManager.h"
#include "audio/Sound.h"
#include "audio/SoundBeat.h"
#include "audio/SoundMusic.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/UIActions.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "presentation/TransitionMove.h"
#include "presentation/TransitionScale.h"

namespace Tumblekin {
namespace {

void RegisterAudioItem(engine::ComponentRegistry& registry) {
    // Registered as a struct rather than a component, since AudioItem is a plain value held inside
    // the AudioPlayer table.
    registry.RegisterStruct<AudioItem>("AudioItem", [](auto& f) {
        f.Field("name", &AudioItem::name)
            .Field("volume", &AudioItem::volume)
            .Field("MinTimeBetweenCall", &AudioItem::MinTimeBetweenCall)
            .Field("loop", &AudioItem::loop)
            .Field("clip", &AudioItem::clip)
            .Field("lastTimePlayed", &AudioItem::lastTimePlayed);
    });
}

void RegisterAudioPlayer(engine::ComponentRegistry& registry) {
    // The registration happens in the constructor of this local object, which is not used again
    // afterwards. The same pattern serves the other components below.
    const engine::ComponentRegistration<AudioPlayer> k_AudioPlayer("AudioPlayer", registry, [](auto& f) {
        // AudioList is a vector of AudioItem, so its elements are described by the struct
        // registration above.
        f.Field("AudioList", &AudioPlayer::AudioList).Field("source", &AudioPlayer::source);
    });
}

void RegisterMusicManager(engine::ComponentRegistry& registry) {
    // Both tracks of the music loop come from content; the source is not listed because
    // MusicManager finds it on its own object at start.
    const engine::ComponentRegistration<MusicManager> k_MusicManager("MusicManager", registry, [](auto& f) {
        f.Field("clip1", &MusicManager::clip1).Field("clip2", &MusicManager::clip2);
    });
    // Button actions take no registry argument, so they do not go into the one passed in. The
    // action is bound by name to a member function of MusicManager.
    engine::UIActions::Register<MusicManager>("PlayMusic", &MusicManager::PlayMusic);
}

void RegisterSettingsManager(engine::ComponentRegistry& registry) {
    // A new setting that content should fill needs a line in this chain as well as a member in the
    // class.
    const engine::ComponentRegistration<SettingsManager> k_SettingsManager("SettingsManager", registry, [](auto& f) {
        f.Field("soundTxt", &SettingsManager::soundTxt)
            .Field("musicTxt", &SettingsManager::musicTxt)
            .Field("vibrationTxt", &SettingsManager::vibrationTxt)
            .Field("moveTransition", &SettingsManager::moveTransition)
            .Field("scaleTransition", &SettingsManager::scaleTransition)
            .Field("audioSource", &SettingsManager::audioSource)
            .Field("musicSource", &SettingsManager::musicSource)
            .Field("closeBtn", &SettingsManager::closeBtn)
            .Field("privacyPolicyUrl", &SettingsManager::privacyPolicyUrl)
            .Field("switchOnColor", &SettingsManager::switchOnColor)
            .Field("switchOffColor", &SettingsManager::switchOffColor);
    });
    // Action names follow the methods' own spelling, including the mix of "onClick" and "OnClick",
    // so check the exact letters when wiring a button.
    engine::UIActions::Register<SettingsManager>("onClickSoundBtn", &SettingsManager::onClickSoundBtn);
    engine::UIActions::Register<SettingsManager>("onClickMusicBtn", &SettingsManager::onClickMusicBtn);
    engine::UIActions::Register<SettingsManager>("onClickVibrationBtn", &SettingsManager::onClickVibrationBtn);
    engine::UIActions::Register<SettingsManager>("OnClickPrivacyPolicy", &SettingsManager::OnClickPrivacyPolicy);
    engine::UIActions::Register<SettingsManager>("OnClickCloseMenu", &SettingsManager::OnClickCloseMenu);
    engine::UIActions::Register<SettingsManager>("Assign", &SettingsManager::Assign);
}

void RegisterSound(engine::ComponentRegistry& registry) {
    // No field list is passed, so only the type name is registered.
    const engine::ComponentRegistration<Sound> k_Sound("Sound", registry);
}

void RegisterSoundBeat(engine::ComponentRegistry& registry) {
    // The source is the one field of SoundBeat that is registered here.
    const engine::ComponentRegistration<SoundBeat> k_SoundBeat("SoundBeat", registry,
                                                               [](auto& f) { f.Field("source", &SoundBeat::source); });
}

void RegisterSoundMusic(engine::ComponentRegistry& registry) {
    // Like Sound, registered by name alone.
    const engine::ComponentRegistration<SoundMusic> k_SoundMusic("SoundMusic", registry);
}

}  // namespace

// AudioItem goes in ahead of AudioPlayer, whose table is made of it. A new audio component needs
// its own helper and a call here.
void RegisterAudioComponents(engine::ComponentRegistry& registry) {
    RegisterAudioItem(registry);
    RegisterAudioPlayer(registry);
    RegisterMusicManager(registry);
    RegisterSettingsManager(registry);
    RegisterSound(registry);
    RegisterSoundBeat(registry);
    RegisterSoundMusic(registry);
}

}  // namespace Tumblekin
