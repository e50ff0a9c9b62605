/*
 * Lights on a touch by either side's body or an object tagged `arme`, then counts physics steps
 * and swaps itself for the blast. Etat carries the state from the collision to FixedUpdate. Reset
 * clears it at start and when the object is switched on or off, so the same grenade can be used
 * again.
 */
#include "weapons/Trap.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/EffectObjects.h"
#include "state/LayerByName.h"

namespace Tumblekin {

void Trap::Start() {
    if (!source) source = EffectObjects::ArenaAudioSource();
    Reset();
}
void Trap::OnEnable() { Reset(); }
void Trap::OnDisable() { Reset(); }

void Trap::Reset() {
    timeDisapear = 0;
    Etat = false;
    if (engine::SpriteRenderer* sprite = piege.Get()) sprite->color = engine::Color::White();
}

void Trap::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->layer() != LayerByName::kSideOneBody && other->layer() != LayerByName::kSideTwoBody && !other->CompareTag("arme")) return;
    EffectObjects::PlaySound(source.Get(), PowerAbility, 0.2f);
    // A second touch while lit plays the sound again but does not restart the fuse.
    Etat = true;
    if (engine::SpriteRenderer* sprite = piege.Get()) sprite->color = ColorGrenade;
}

void Trap::FixedUpdate() {
    if (!Etat) return;
    timeDisapear += 1;
    if (timeDisapear < kFuseSteps) return;
    timeDisapear = 0;
    if (engine::GameObject* blast = Explose.Get()) {
        EffectObjects::PlaceAt(blast, transform());
        blast->SetActive(true);
    }
    gameObject().SetActive(false);
}

}  // namespace Tumblekin
