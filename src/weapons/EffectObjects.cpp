/*
 * Gives weapons and effects shared helpers for reusing scene objects and playing sounds. Callers
 * pick an idle pool member, place it and switch it on; it counts as free again once inactive. The
 * object helpers and PlaySound accept null and do nothing, so callers can pass on a missing effect
 * or source unchecked.
 */
#include "weapons/EffectObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "fighters/cameraDualJoystick.h"
#include "state/CustomConstants.h"
#include "state/MatchState.h"

namespace Tumblekin {

engine::GameObject* EffectObjects::FirstInactive(const Pool& pool) {
    for (const auto& member : pool)
        if (engine::GameObject* object = member.Get(); object && !object->activeInHierarchy()) return object;
    return nullptr;
}

void EffectObjects::Restart(engine::GameObject* object) {
    if (!object) return;
    // Switching off first makes the second call a real change even when the object was already
    // active.
    object->SetActive(false);
    object->SetActive(true);
}

void EffectObjects::RestartAt(engine::GameObject* object, engine::Vec3 worldPoint) {
    if (!object) return;
    object->SetActive(false);
    // Moved while off, so the effect never appears at its old place and starts from the new one.
    object->transform().SetPosition(worldPoint);
    object->SetActive(true);
}

void EffectObjects::PlaceAt(engine::GameObject* object, const engine::Transform& weapon) {
    if (!object) return;
    object->transform().SetPosition(weapon.position());
    object->transform().SetRotation(weapon.rotation());
}

void EffectObjects::MakeSibling(engine::GameObject* object, const engine::Transform& weapon) {
    if (!object) return;
    // Keeps the world pose, so changing parent does not make the object jump.
    object->transform().SetParent(weapon.parent(), true);
}

void EffectObjects::PlaySound(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip,
                              float volume) {
    if (!source || !clip || !CustomConstants::isSoundOn) return;
    source->PlayOneShot(clip, volume);
}

engine::AudioSource* EffectObjects::ArenaAudioSource() { return MatchState::Current().ArenaAudio(); }

engine::AudioSource* EffectObjects::CameraAudioSource() {
    if (cameraDualJoystick* camera = MatchState::Current().Camera())
        if (auto* source = camera->GetComponent<engine::AudioSource>()) return source;
    return ArenaAudioSource();
}

}  // namespace Tumblekin
