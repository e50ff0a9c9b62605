#pragma once

#include <memory>

#include "engine/core/GenericSingletonClass.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Tumblekin {

// The background music, kept across scene loads so a match start does not restart
// the song: the two tracks play in turn for as long as the game runs.
class MusicManager : public engine::GenericSingletonClass<MusicManager> {
public:
    // Name of the object made when no music manager exists yet.
    static constexpr const char* kSingletonName = "MusicManager";

    // The first music track.
    std::shared_ptr<engine::AudioClip> clip1;
    // The second track, played after the first, then back to the first.
    std::shared_ptr<engine::AudioClip> clip2;

    void Start() override;
    const char* TypeName() const override { return "MusicManager"; }

    // Starts the two-track loop from the first track (restarts it when already running).
    void PlayMusic();
    bool isLooping() const { return looping_; }
    engine::AudioSource* source() const { return source_.Get(); }

private:
    engine::Routine MusicLoop();
    // False when the track is missing, so a scene without music does not spin.
    bool PlayTrack(const std::shared_ptr<engine::AudioClip>& track);

    engine::Handle<engine::AudioSource> source_;
    bool looping_ = false;
};

}  // namespace Tumblekin
