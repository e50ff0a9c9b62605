/*
 * Counts down on a repeating tick and sets off the blast once the clock has run out. Ticks before
 * the match starts change nothing, so the bomb keeps its drawn time until then.
 */
#include "weapons/TimeBomb.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "match/CustomGameManager.h"
#include "weapons/EffectObjects.h"

namespace Tumblekin {

void TimeBomb::Start() {
    timeToActivate = engine::Random::Range(25, 30);
    if (engine::TextRenderer* text = TimeBombe.Get()) text->text = std::to_string(timeToActivate);
    source = EffectObjects::ArenaAudioSource();
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    InvokeRepeating([this] { Tick(); }, kFirstTick, kTickSeconds);
}

void TimeBomb::Tick() {
    CustomGameManager* manager = CustomGameManager::Existing();
    if (!manager || !manager->gameStarted) return;
    engine::TextRenderer* text = TimeBombe.Get();
    // Zero is shown for one tick before the blast: a clock of 25 reaches 0 on the 25th counted
    // tick and goes off on the 26th.
    if (timeToActivate != 0) {
        timeToActivate -= 1;
        if (text) text->text = std::to_string(timeToActivate);
        return;
    }
    if (engine::GameObject* blast = Explosion.Get()) blast->SetActive(true);
    EffectObjects::PlaySound(source.Get(), PowerAbility);
    if (engine::Rigidbody2D* body = rb.Get()) body->constraints = engine::RigidbodyConstraints2D::FreezeAll;
    if (text) text->text.clear();
    // Only the sprite is hidden; the object itself stays active.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
}

}  // namespace Tumblekin
