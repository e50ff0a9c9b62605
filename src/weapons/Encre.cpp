/*
 * Drives a blob of ink that flies from a brush and ends in one of three ways. If it flies long
 * enough it hardens into a falling box, if it meets scenery it becomes a fixed bar, and if it
 * meets a tieable body it links that body to the brush with a distance joint. The collision
 * handler and the step counter choose the outcome, while LateUpdate draws the line from the origin
 * to traitFin, which is the blob itself until a victim takes its place. Enabling the object resets
 * all this for the next shot.
 */
#include "weapons/Encre.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/DestroyInTime.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/solidEncre.h"

namespace Tumblekin {
namespace {

// Layers of fighters, their weapons and projectiles: ink ties these instead of hardening.
bool Tieable(int layer) {
    for (int tieable : {8, 9, 11, 12, 16, 18, 19})
        if (layer == tieable) return true;
    return false;
}

void Show(const engine::Handle<engine::GameObject>& part, bool on) {
    if (engine::GameObject* object = part.Get()) object->SetActive(on);
}

void Paint(engine::GameObject& piece, engine::Color colour) {
    for (auto* sprite : piece.GetComponentsInChildren<engine::SpriteRenderer>(true)) sprite->color = colour;
}

}  // namespace

void Encre::Start() {
    if (!TraitEncre) TraitEncre = GetComponent<engine::LineRenderer>();
    traitFin = &transform();
    state = Flying;
    count = 0;
    Col = false;
    if (!source) source = EffectObjects::ArenaAudioSource();
    Player* fighter = GetComponentInParent<Player>(true);
    if (fighter && fighter->gameObject().CompareTag("Player1"))
        if (CustomEffectsManager* registry = CustomEffectsManager::instance.Get(); registry && !registry->brushEffect.empty())
            Solid = registry->brushEffect;
    // The pieces must not be children of the blob: Harden switches the blob off, and they would
    // vanish with it.
    for (const auto& piece : Solid)
        if (engine::GameObject* object = piece.Get()) EffectObjects::MakeSibling(object, transform());
    if (fighter) Dir = fighter->playerDirection;
}

void Encre::OnEnable() {
    ShowBlob(true);
    FreeBrushJoint();
    traitFin = &transform();
    state = Flying;
    count = 0;
    Col = false;
}

void Encre::OnDisable() {
    // Reached on any way of switching off, so a linked victim is released even when the blob is
    // disabled from elsewhere.
    if (state == Linked) {
        FreeBrushJoint();
        CorpsGrab = nullptr;
    }
    count = 0;
    Col = false;
}

engine::DistanceJoint2D* Encre::BrushJoint() const {
    engine::GameObject* brush = Pinceau.Get();
    return brush ? brush->GetComponent<engine::DistanceJoint2D>() : nullptr;
}

void Encre::FreeBrushJoint() const {
    if (engine::DistanceJoint2D* joint = BrushJoint()) {
        joint->SetEnabled(false);
        joint->connectedBody = nullptr;
    }
}

void Encre::ShowBlob(bool on) const {
    if (auto* shape = GetComponent<engine::Collider2D>()) shape->SetEnabled(on);
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(on);
}

void Encre::FixedUpdate() {
    const int before = count;
    count += 1;
    // Equality makes this fire on one step only, when count reaches kFallsAfter. A blob already
    // linked goes on counting but does not harden.
    if (before == kFallsAfter - 1 && state == Flying) {
        Harden(Box, false, PowerAbilityCaisse);
        return;
    }
    if (state != Linked) return;
    engine::Transform* end = traitFin.Get();
    // The victim has gone or been switched off. Disabling the blob runs OnDisable, which frees the
    // joint.
    if (!end || !end->gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    PlayerDirection* steering = Dir.Get();
    // The pull follows the victim's steering partner on the brush side, Dir, and grows with the
    // length at tying: a Dist of 3.5 gives 50 per unit of direction, 7 gives 100.
    if (engine::Rigidbody2D* victim = CorpsGrab.Get(); victim && steering)
        victim->AddForce(steering->direction * (Dist / 7.0f * 100.0f));
}

void Encre::LateUpdate() {
    engine::LineRenderer* line = TraitEncre.Get();
    engine::Transform* origin = encreOrigin.Get();
    engine::Transform* end = traitFin.Get();
    if (!line || !origin || !end) return;
    line->SetPositionCount(2);
    line->SetPosition(0, origin->position());
    line->SetPosition(1, end->position());
}

void Encre::Harden(int newState, bool bar, const std::shared_ptr<engine::AudioClip>& sound) {
    // Set before the object is switched off, since OnDisable reads state to decide whether there
    // is a link to undo.
    state = newState;
    Col = true;
    ShowBlob(false);
    gameObject().SetActive(false);
    EffectObjects::PlaySound(source.Get(), sound);
    MakePiece(bar);
}

engine::GameObject* Encre::MakePiece(bool bar) const {
    engine::GameObject* piece = EffectObjects::FirstInactive(Solid);
    engine::Transform* origin = encreOrigin.Get();
    engine::Transform* end = traitFin.Get();
    // With every piece in use the ink hardens into nothing; the blob is gone all the same.
    if (!piece || !origin || !end) return nullptr;
    const engine::Vec2 a = end->position().xy();
    const engine::Vec2 b = origin->position().xy();
    const engine::Vec2 line = a - b;
    engine::Transform& placed = piece->transform();
    // Lays the piece along the line. From (1, 1) to (4, 5) the centre is (2.5, 3), the x scale 5
    // and the angle about 53.1 degrees less angleRot.
    placed.SetPosition(engine::Vec3((a + b) * 0.5f));
    placed.SetRotation(std::atan2(line.y, line.x) * engine::Mathf::Rad2Deg - angleRot);
    placed.SetLocalScale({line.Length(), 1.0f, 1.0f});
    if (auto* body = piece->GetComponent<engine::Rigidbody2D>()) {
        // A bar hangs fixed where it was drawn, a box is free to fall. Both settings are written
        // each time because a reused piece may last have been the other kind, and its old speed is
        // cleared too.
        body->constraints = bar ? engine::RigidbodyConstraints2D::FreezeAll : engine::RigidbodyConstraints2D::None;
        body->SetVelocity({});
    }
    solidEncre* folding = piece->GetComponent<solidEncre>();
    if (folding) {
        folding->SetEnabled(!bar);
        Show(folding->Box, !bar);
        Show(folding->barAcier, bar);
    }
    Paint(*piece, bar ? engine::Color::Black() : (Isblue ? engine::Color{0, 1, 1, 1} : engine::Color{1, 1, 0, 1}));
    // CollisionWeapon reads "arme" as a weapon, so a strike it accepts on a box is handled as a
    // clash and takes no health.
    piece->tag = bar ? "rebond" : "arme";
    piece->SetActive(true);
    if (DestroyInTime* life = piece->GetComponent<DestroyInTime>()) life->time = bar ? kBarLife : kBoxLife;
    return piece;
}

void Encre::OnCollisionEnter2D(engine::Collision2D& collision) {
    // Col lets one touch decide the outcome, and the first steps are skipped so that contacts
    // right at the launch do not count.
    if (Col || count < kIgnoresFirst || state == Box) return;
    engine::GameObject* other = collision.gameObject();
    if (!other) return;
    if (!Tieable(other->layer())) {
        if (other->CompareTag("Untagged") && other->layer() == 10) return;
        Harden(Bar, true, PowerAbilitySolid);
        return;
    }
    if (other->GetComponent<Encre>()) return;
    if (engine::Rigidbody2D* victim = collision.rigidbody()) Tie(*victim);
}

void Encre::Tie(engine::Rigidbody2D& victim) {
    EffectObjects::PlaySound(source.Get(), PowerAbilityLink);
    state = Linked;
    // Hides the blob and stops its collisions but keeps the object active, because FixedUpdate and
    // LateUpdate must go on pulling and drawing.
    ShowBlob(false);
    engine::GameObject* brush = Pinceau.Get();
    const engine::Vec2 from = brush ? brush->transform().position().xy() : transform().position().xy();
    // Measured from the brush, where the joint sits, so the joint starts at its present length and
    // does not jerk the victim.
    Dist = engine::Vec2::Distance(from, victim.position());
    if (engine::DistanceJoint2D* joint = BrushJoint()) {
        joint->connectedBody = &victim;
        joint->distance = Dist;
        joint->SetEnabled(true);
    }
    CorpsGrab = &victim;
    traitFin = &victim.transform();
    // Long links last less: a Dist of 4.8 is cut to 4 and takes 8 off the remaining time.
    if (DestroyInTime* life = GetComponent<DestroyInTime>()) life->time -= 2 * static_cast<int>(Dist);
    Col = true;
}

}  // namespace Tumblekin
