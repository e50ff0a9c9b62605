/*
 * Sends what enters one portal to the exit beside its partner. OnTriggerEnter2D sorts entries into
 * objects, which are moved at once, and fighters, which lose their shapes and rotation until
 * FixedUpdate has counted TimeUndoRotation down and calls LetGo. TimeRecup is set on the partner
 * as well, so the exit portal does not send the arrival straight back.
 */
#include "weapons/Portal.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "weapons/EffectObjects.h"
#include "weapons/FighterParts.h"
#include "state/LayerByName.h"

namespace Tumblekin {

void Portal::Start() {
    if (!source) source = EffectObjects::ArenaAudioSource();
}

void Portal::OnEnable() {
    TimeRecup = 0;
    time = 0;
}

void Portal::OnDisable() { TimeRecup = 0; }

bool Portal::PartnerOpen() const {
    const engine::GameObject* partner = AutrePortal.Get();
    return partner && partner->activeInHierarchy();
}

Portal* Portal::Partner() const {
    engine::GameObject* partner = AutrePortal.Get();
    return partner ? partner->GetComponent<Portal>() : nullptr;
}

// DistanceToTeleport is added in world axes, whatever the partner's angle: a partner at (8, 2)
// with an offset of (1, 0) gives (9, 2). Without a partner the portal's own position is the base.
engine::Vec2 Portal::Exit() const {
    const engine::GameObject* partner = AutrePortal.Get();
    const engine::Vec2 base = partner ? partner->transform().position().xy() : transform().position().xy();
    return base + DistanceToTeleport;
}

void Portal::FixedUpdate() {
    if (engine::GameObject* closed = PortalFermer.Get()) closed->SetActive(!PartnerOpen());
    if (TimeRecup > 0) TimeRecup -= 1;
    time += 1;
    // The portal stays open past its time while a fighter is going through, because the countdown
    // that frees the fighter runs in this same method.
    if (time >= timeToDesactive && TimeUndoRotation == 0) {
        time = 0;
        gameObject().SetActive(false);
        return;
    }
    if (TimeUndoRotation > 0) {
        const int before = TimeUndoRotation;
        TimeUndoRotation -= 1;
        // Acts on the change from 2 to 1, so a start value of 10 frees the fighter on the ninth
        // step. kPassThroughSteps must be at least 2, or LetGo is not reached.
        if (before == 2) LetGo();
    }
}

// The fighter that went through gets its shapes back and its parts free.
void Portal::LetGo() {
    engine::GameObject* fighter = ParentStick.Get();
    if (!fighter) return;
    FighterParts::SetShapes(*fighter, true, "Solide");
    for (engine::Rigidbody2D* body : fighter->GetComponentsInChildren<engine::Rigidbody2D>(true)) {
        FighterParts::ClearFootFlag(*body);
        // Sets None instead of restoring saved values, so a constraint a body had before the entry
        // is dropped too.
        body->constraints = engine::RigidbodyConstraints2D::None;
    }
}

void Portal::OnTriggerEnter2D(engine::Collider2D& other) {
    if (TimeRecup != 0 || TimeUndoRotation != 0 || !PartnerOpen()) return;
    engine::Rigidbody2D* body = other.attachedRigidbody();
    if (body && FighterParts::IsTeleportable(body->gameObject())) {
        SendObject(*body);
        return;
    }
    // A collider without a body is judged by the layer of its own object.
    engine::GameObject& part = body ? body->gameObject() : other.gameObject();
    if (part.layer() == LayerByName::kSideOneBody || part.layer() == LayerByName::kSideTwoBody) SendFighter(part);
}

void Portal::SendObject(engine::Rigidbody2D& body) {
    ContraitePortail = body.constraints;
    body.AddConstraint(engine::RigidbodyConstraints2D::FreezeRotation);
    body.SetPosition(Exit());
    body.constraints = ContraitePortail;
    // Only the partner is blocked, so this portal can take another object at once.
    if (Portal* partner = Partner()) partner->TimeRecup = kObjectRecovery;
}

void Portal::SendFighter(engine::GameObject& part) {
    TimeRecup = kFighterRecovery;
    if (Portal* partner = Partner()) partner->TimeRecup = kFighterRecovery;
    engine::GameObject* fighter = FighterParts::FighterOf(part);
    ParentStick = fighter;
    FighterParts::SetShapes(*fighter, false, "transparent");
    const std::vector<engine::Rigidbody2D*> bodies = FighterParts::Bodies(*fighter);
    for (engine::Rigidbody2D* body : bodies) {
        FighterParts::ClearFootFlag(*body);
        body->AddConstraint(engine::RigidbodyConstraints2D::FreezeRotation);
        EffectObjects::PlaySound(source.Get(), PowerAbility1);
        TimeUndoRotation = kPassThroughSteps;
    }
    // The part that stepped in comes out at the exit; the rest of the figure keeps its shape.
    const engine::Rigidbody2D* entering = part.GetComponent<engine::Rigidbody2D>();
    // When the part has no body of its own, the figure's centre body is the one brought to the
    // exit.
    if (!entering) entering = FighterParts::Centre(*fighter, bodies);
    if (entering) FighterParts::MoveAll(bodies, *entering, Exit());
}

}  // namespace Tumblekin
