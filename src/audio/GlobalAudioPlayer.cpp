/*
 * Both play calls ask PlayerFor first, and a null answer means silence. The handle is resolved on
 * every call, so a player that has gone away is treated like none at all.
 */
#include "audio/GlobalAudioPlayer.h"

#include "audio/AudioPlayer.h"
#include "state/CustomConstants.h"

namespace Tumblekin {

AudioPlayer* GlobalAudioPlayer::PlayerFor(std::string_view name) {
    if (!CustomConstants::isSoundOn || name.empty()) return nullptr;
    return audioPlayer.Get();
}

void GlobalAudioPlayer::PlaySFX(std::string_view name) {
    if (AudioPlayer* player = PlayerFor(name)) player->playSFX(name);
}

void GlobalAudioPlayer::PlaySFXAtPosition(std::string_view name, engine::Vec3 position, engine::Transform* parent) {
    if (AudioPlayer* player = PlayerFor(name)) player->playSFXAtPosition(name, position, parent);
}

}  // namespace Tumblekin
