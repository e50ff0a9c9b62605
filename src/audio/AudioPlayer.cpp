/*
 * Plays named effects from a table, either on the player's own source or on a new object placed in
 * the world. Both ways walk the whole table, ask TakeTurn whether the entry may play yet, and draw
 * one of its clips. Start makes this player reachable through GlobalAudioPlayer, and the lookups
 * at the end read the table without playing anything.
 */
#include "audio/AudioPlayer.h"

#include "audio/GlobalAudioPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Tumblekin {
namespace {

// Positional effects fade over a few world units, as the fighters stand that far apart.
constexpr float kPositionalMinDistance = 4.0f;

}  // namespace

void AudioPlayer::Start() {
    // A copy that came with a reloaded scene is on its way out; the kept player stays registered.
    if (isDuplicate()) return;
    if (!source) source = GetComponent<engine::AudioSource>();
    GlobalAudioPlayer::audioPlayer = this;
    ReportEntriesWithoutClips();
}

// Only logs the entries; they stay in the table.
void AudioPlayer::ReportEntriesWithoutClips() const {
    for (const AudioItem& item : AudioList)
        if (item.clip.empty())
            engine::Log::Error("AudioPlayer: the entry \"" + item.name + "\" of " + gameObject().Path() +
                               " has no clip and never plays");
}

bool AudioPlayer::TakeTurn(AudioItem& item) {
    const float now = engine::Time::time();
    // With an interval of 0.5 and a last play at 10.0, a call at 10.25 is refused and one at 10.5
    // goes through. A refused call leaves the stamp alone, so repeated calls do not push the next
    // play further away.
    if (now - item.lastTimePlayed < item.MinTimeBetweenCall) return false;
    item.lastTimePlayed = now;
    return true;
}

std::shared_ptr<engine::AudioClip> AudioPlayer::DrawClip(const AudioItem& item) {
    // An empty list has no index to draw, so it is answered before the random draw.
    if (item.clip.empty()) return nullptr;
    return item.clip[static_cast<size_t>(engine::Random::Of(engine::Random::Stream::Audio).Range(0, static_cast<int>(item.clip.size())))];
}

void AudioPlayer::playSFX(std::string_view name) {
    for (AudioItem& item : AudioList) {
        if (item.name != name) continue;
        if (!TakeTurn(item)) return;
        std::shared_ptr<engine::AudioClip> clip = DrawClip(item);
        engine::AudioSource* player = source.Get();
        // The turn was stamped before the clip was drawn, so an entry skipped here has still used
        // up its interval.
        if (!clip || !player) continue;
        player->PlayOneShot(clip);
        player->volume = item.volume;
        player->loop = item.loop;
    }
}

void AudioPlayer::playSFXAtPosition(std::string_view name, engine::Vec3 worldPosition, engine::Transform* parent) {
    for (AudioItem& item : AudioList) {
        if (item.name != name) continue;
        if (!TakeTurn(item)) return;
        PlayAtPosition(item, DrawClip(item), worldPosition, parent);
    }
}

void AudioPlayer::PlayAtPosition(const AudioItem& item, const std::shared_ptr<engine::AudioClip>& clip,
                                 engine::Vec3 worldPosition, engine::Transform* parent) {
    engine::GameObject* object = engine::CreateGameObject(item.name, parent);
    object->transform().SetPosition(worldPosition);
    auto* positional = object->AddComponent<engine::AudioSource>();
    positional->clip = clip;
    positional->spatialBlend = 1.0f;
    positional->minDistance = kPositionalMinDistance;
    // Sharing the mixer group sends positional effects through the same mix as the player's own
    // source.
    if (engine::AudioSource* own = source.Get()) positional->outputAudioMixerGroup = own->outputAudioMixerGroup;
    positional->loop = item.loop;
    positional->Play();
    // The object lives as long as its clip; a looping one gets no timed removal.
    if (!item.loop && clip) engine::Destroy(object, clip->length());
}

std::shared_ptr<engine::AudioClip> AudioPlayer::GetSFX(std::string_view name) {
    AudioItem* item = GetSFXItem(name);
    // Takes the first clip of the first entry with that name, with no random draw and no effect on
    // the interval.
    return item && !item->clip.empty() ? item->clip.front() : nullptr;
}

// The pointer leads into AudioList itself, so changes through it alter the table, and it must not
// be kept while entries are added or removed.
AudioItem* AudioPlayer::GetSFXItem(std::string_view name) {
    for (AudioItem& item : AudioList)
        if (item.name == name) return &item;
    return nullptr;
}

float AudioPlayer::GetSFXVolume(std::string_view name) {
    AudioItem* item = GetSFXItem(name);
    // An unknown name gives 0, the same as an entry whose volume is 0.
    return item ? item->volume : 0.0f;
}

}  // namespace Tumblekin
