#include "weapons/BombExplosion.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "fighters/DestroyInTime.h"
#include "weapons/EffectObjects.h"

namespace Tumblekin {
namespace {

constexpr int kGroundLayer = 10;

}  // namespace

void BombExplosion::Start() {
    if (!source) source = EffectObjects::ArenaAudioSource();
}

// A bomb landing on the ground keeps its fuse; a hit on anything else makes it go off sooner.
void BombExplosion::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (other && other->layer() == kGroundLayer && other->CompareTag("sol")) return;
    if (DestroyInTime* fuse = GetComponent<DestroyInTime>()) fuse->time *= 3;
}

void BombExplosion::OnDisable() {
    // A bomb taken down with its scene does not explode.
    if (gameObject().IsDestroying()) return;
    EffectObjects::PlaySound(source.Get(), PowerAbilityEXPLOSE);
    if (engine::GameObject* blast = Explosion.Get(); blast && !blast->IsDestroying()) {
        EffectObjects::PlaceAt(blast, transform());
        blast->SetActive(true);
    }
}

}  // namespace Tumblekin
