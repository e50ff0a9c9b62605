/*
 * Freezes the rotation of a fighter that enters the trigger, and usually switches its shapes off,
 * until this component is disabled. ParentStick links the two halves: OnTriggerEnter2D stores the
 * fighter there and OnDisable reads it to undo the changes.
 */
#include "weapons/electricity.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Player.h"
#include "weapons/EffectObjects.h"
#include "weapons/FighterParts.h"

namespace Tumblekin {

void electricity::Start() {
    if (!source) source = EffectObjects::ArenaAudioSource();
}

void electricity::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& part = other.gameObject();
    if (!part.GetComponentInParent<Player>(true)) return;  // scenery and stray effects are not shocked
    engine::GameObject* fighter = FighterParts::FighterOf(part);
    if (!fighter) return;
    ParentStick = fighter;
    // Contact through a teleportable part leaves the shapes on, but the rotation is still frozen.
    if (!FighterParts::IsTeleportable(part)) FighterParts::SetShapes(*fighter, false, "transparent");
    for (engine::Rigidbody2D* body : FighterParts::Bodies(*fighter)) {
        FighterParts::ClearFootFlag(*body);
        body->AddConstraint(engine::RigidbodyConstraints2D::FreezeRotation);
        EffectObjects::PlaySound(source.Get(), PowerAbility1);
    }
}

void electricity::OnDisable() {
    engine::GameObject* fighter = ParentStick.Get();
    if (!fighter) return;
    FighterParts::SetShapes(*fighter, true);
    for (engine::Rigidbody2D* body : FighterParts::Bodies(*fighter))
        body->RemoveConstraint(engine::RigidbodyConstraints2D::FreezeRotation);
    // Emptied so that a later disable without a new contact leaves the fighter alone.
    ParentStick = nullptr;
}

}  // namespace Tumblekin
