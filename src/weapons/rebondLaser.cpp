/*
 * Plays a bounce sound when the laser hits an object on layer 10 or 16, through the source that
 * Start fills in if none was assigned.
 */
#include "weapons/rebondLaser.h"

#include <exception>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision2D.h"
#include "weapons/EffectObjects.h"

namespace Tumblekin {

void rebondLaser::Start() {
    if (!source) source = EffectObjects::ArenaAudioSource();
}

void rebondLaser::OnCollisionEnter2D(engine::Collision2D& collision) {
    // Standard exceptions are logged and stop here, so a failed sound does not escape into the
    // physics callback.
    try {
        engine::GameObject* other = collision.gameObject();
        if (other && (other->layer() == 10 || other->layer() == 16))
            EffectObjects::PlaySound(source.Get(), ColisionSound);
    } catch (const std::exception& fault) {
        engine::Log::Error(std::string("rebondLaser: ") + fault.what());
    }
}

}  // namespace Tumblekin
