#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace Tumblekin {

// The shared handling of the effect objects that specials place: every effect is made once with
// the scene and reused, so firing one means finding a free member of a pool, placing it and
// switching it off and on again so that an effect still running starts over.
class EffectObjects {
public:
    using Pool = std::vector<engine::Handle<engine::GameObject>>;

    // The lowest-index member that is not active in the scene; null when the pool is full.
    static engine::GameObject* FirstInactive(const Pool& pool);
    // Switches the object off and on again.
    static void Restart(engine::GameObject* object);
    // Switches it off, moves it to a world point and switches it on again.
    static void RestartAt(engine::GameObject* object, engine::Vec3 worldPoint);
    // Copies the weapon's world position and rotation to the object.
    static void PlaceAt(engine::GameObject* object, const engine::Transform& weapon);
    // Makes the object a sibling of `weapon` (it no longer follows the weapon when fired).
    static void MakeSibling(engine::GameObject* object, const engine::Transform& weapon);
    // Plays a clip once on a source, only while the sound switch is on.
    static void PlaySound(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip,
                          float volume = 1.0f);
    // The arena's shared audio source, or null outside a match scene.
    static engine::AudioSource* ArenaAudioSource();
    // The audio source on the match camera, falling back to the arena's shared one.
    static engine::AudioSource* CameraAudioSource();
};

}  // namespace Tumblekin
