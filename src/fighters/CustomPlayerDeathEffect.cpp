/*
 * Collects a fighter's hinges and sprites on waking, then on death breaks the hinges, flings the
 * parts and switches the sound. Awake must run before PlayDeathEffect, or there are no hinges to
 * break.
 */
#include "fighters/CustomPlayerDeathEffect.h"

#include "audio/GlobalAudioPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/CustomGameManager.h"

namespace Tumblekin {

void CustomPlayerDeathEffect::Awake() {
    allHinges.clear();
    for (auto* hinge : GetComponentsInChildren<engine::HingeJoint2D>(true)) allHinges.emplace_back(hinge);
    allSprites.clear();
    for (auto* sprite : GetComponentsInChildren<engine::SpriteRenderer>(true)) allSprites.emplace_back(sprite);
}

void CustomPlayerDeathEffect::PlayDeathEffect() {
    for (auto& handle : allHinges) {
        engine::HingeJoint2D* hinge = handle.Get();
        // A hinge may have been destroyed since it was collected.
        if (!hinge) continue;
        // With both limits at zero, any load on the joint is enough to break it.
        hinge->breakForce = 0.0f;
        hinge->breakTorque = 0.0f;
        // Only x and y of the random point are used, so strength varies as well as direction, up
        // to kFlingImpulse.
        const engine::Vec3 fling = engine::Random::InsideUnitSphere();
        if (engine::Rigidbody2D* part = hinge->attachedRigidbody())
            part->AddForce(engine::Vec2{fling.x, fling.y} * kFlingImpulse, engine::ForceMode2D::Impulse);
    }
    CustomGameManager* manager = CustomGameManager::Existing();
    const bool survival = manager && manager->currentGameMode == Constants::SurvivalMode;
    GlobalAudioPlayer::PlaySFX(survival ? "Zombie" : "BoneBreak");
    if (engine::AudioSource* beat = SoundBeat.Get()) beat->Stop();
}

}  // namespace Tumblekin
