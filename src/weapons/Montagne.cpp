#include "weapons/Montagne.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "weapons/EffectObjects.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<Montagne> kMontagne("Montagne", [](auto& f) {
    f.Field("taille", &Montagne::taille)
        .Field("Maxtaille", &Montagne::Maxtaille)
        .Field("HasSound", &Montagne::HasSound)
        .Field("rationTaille", &Montagne::rationTaille)
        .Field("rationGrossi", &Montagne::rationGrossi)
        .Field("source", &Montagne::source)
        .Field("PowerAbility", &Montagne::PowerAbility);
});

}  // namespace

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
    taille += Maxtaille - taille / rationGrossi;
}

}  // namespace Tumblekin
