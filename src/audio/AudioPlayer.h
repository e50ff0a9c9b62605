#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioItem.h"
#include "engine/core/GenericSingletonClass.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace Tumblekin {

// The one sound player of the game, kept across scene loads. It owns the table of
// named effects; everything else reaches it through GlobalAudioPlayer.
class AudioPlayer : public engine::GenericSingletonClass<AudioPlayer> {
public:
    // Name of the object made when no sound player exists yet.
    static constexpr const char* kSingletonName = "AudioPlayer";

    // The table of named effects; one name may have several entries, all played.
    std::vector<AudioItem> AudioList;
    engine::Handle<engine::AudioSource> source;  // its own source, looked up at start unless the scene names one

    void Start() override;
    const char* TypeName() const override { return "AudioPlayer"; }

    // Plays every entry called `name` once on `source`, unless an entry is still
    // inside its MinTimeBetweenCall, which cancels the rest of the call.
    void playSFX(std::string_view name);
    // The same, each play on a new positional source under `parent` that removes itself.
    void playSFXAtPosition(std::string_view name, engine::Vec3 worldPosition, engine::Transform* parent);

    std::shared_ptr<engine::AudioClip> GetSFX(std::string_view name);
    AudioItem* GetSFXItem(std::string_view name);
    float GetSFXVolume(std::string_view name);

private:
    // False while the entry is inside its minimum interval; otherwise stamps the play time.
    bool TakeTurn(AudioItem& item);
    static std::shared_ptr<engine::AudioClip> DrawClip(const AudioItem& item);
    void ReportEntriesWithoutClips() const;
    void PlayAtPosition(const AudioItem& item, const std::shared_ptr<engine::AudioClip>& clip,
                        engine::Vec3 worldPosition, engine::Transform* parent);
};

}  // namespace Tumblekin
