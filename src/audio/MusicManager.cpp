/*
 * Plays two tracks in turn, for as long as at least one of them can play. Start finds the source
 * and begins if music is on; PlayMusic can restart the loop later.
 */
#include "audio/MusicManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "state/CustomConstants.h"

namespace Tumblekin {

void MusicManager::Start() {
    if (isDuplicate()) return;
    source_ = GetComponent<engine::AudioSource>();
    if (!source_) engine::Log::Error("MusicManager: " + gameObject().Path() + " has no AudioSource to play on");
    if (CustomConstants::isMusicOn) PlayMusic();
}

void MusicManager::PlayMusic() {
    if (!source_) return;
    // Ends a loop already running, so two never compete for the one source.
    StopAllCoroutines();
    StartCoroutine(MusicLoop());
}

bool MusicManager::PlayTrack(const std::shared_ptr<engine::AudioClip>& track) {
    engine::AudioSource* player = source_.Get();
    // A track without length would make the loop wait for no time, so it is refused.
    if (!player || !track || track->length() <= 0.0f) return false;
    player->clip = track;
    player->loop = false;
    player->Play();
    return true;
}

engine::Routine MusicManager::MusicLoop() {
    looping_ = true;
    while (true) {
        bool played = false;
        for (int turn = 0; turn < 2; ++turn) {
            std::shared_ptr<engine::AudioClip> track = turn == 0 ? clip1 : clip2;
            if (!PlayTrack(track)) continue;
            played = true;
            co_await engine::WaitForSeconds(track->length());
        }
        // With neither track playable the loop would spin without ever waiting, so it ends.
        if (!played) break;
    }
    looping_ = false;
}

}  // namespace Tumblekin
