/*
 * Swells the object's scale while it is enabled; OnDisable returns it to zero so the next
 * appearance grows from nothing.
 */
#include "weapons/Montagne.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "weapons/EffectObjects.h"

namespace Tumblekin {

void Montagne::OnEnable() {
    if (!HasSound) return;
    source = EffectObjects::ArenaAudioSource();
    EffectObjects::PlaySound(source.Get(), PowerAbility);
}

void Montagne::OnDisable() {
    taille = 0.0f;
    transform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

void Montagne::FixedUpdate() {
    transform().SetLocalScale({taille / rationTaille, taille, taille});
    // With the defaults taille goes 0, 0.5, 0.875, 1.156 and levels off at 2, where 0.5 - 2 / 4 is
    // zero.
    taille += Maxtaille - taille / rationGrossi;
}

}  // namespace Tumblekin
