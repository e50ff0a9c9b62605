/*
 * Wears a scenery block down as objects tagged "arme" hit it. Hp serves as health, grey level and
 * sound volume at once, so a weaker block is darker and quieter. Repair restores health and colour
 * both at start and on disable, so a broken block comes back whole.
 */
#include "weapons/BlockDes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/EffectObjects.h"

namespace Tumblekin {

void BlockDes::Start() {
    if (!source) source = EffectObjects::ArenaAudioSource();
    Repair();
}

void BlockDes::OnDisable() { Repair(); }

void BlockDes::Repair() {
    Hp = 1.0f;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color::White();
}

void BlockDes::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("arme")) return;
    // From 1.0, sixteen blows leave about 0.04 and the seventeenth breaks the block, without a
    // blow sound.
    Hp -= kBlowDamage;
    if (Hp <= 0.0f) {
        gameObject().SetActive(false);
        return;
    }
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = {Hp, Hp, Hp, 1.0f};
    if (!Block) return;
    const std::shared_ptr<engine::AudioClip>* clips[] = {&CoupArme1, &CoupArme2, &CoupArme3};
    EffectObjects::PlaySound(source.Get(), *clips[engine::Random::Of(engine::Random::Stream::Audio).Range(0, 3)], Hp);
}

}  // namespace Tumblekin
