/*
 * Stateless helpers that treat a fighter as one object made of many shapes and bodies. A touched
 * part leads to its fighter through FighterOf, Bodies collects what can be moved, Centre picks the
 * reference, and MoveAll shifts the list by one common offset.
 */
#include "weapons/FighterParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Pied.h"
#include "fighters/Player.h"
#include "weapons/teleportable.h"

namespace Tumblekin {

engine::GameObject* FighterParts::FighterOf(engine::GameObject& part) {
    if (Player* fighter = part.GetComponentInParent<Player>(true)) return &fighter->gameObject();
    // The fallbacks end at the part itself, so the result always refers to an object.
    if (engine::GameObject* parent = part.ParentObject()) return parent;
    return &part;
}

void FighterParts::SetShapes(engine::GameObject& fighter, bool on, const char* logLine, const ShapeFilter& keep) {
    for (engine::Collider2D* shape : fighter.GetComponentsInChildren<engine::Collider2D>(true)) {
        // Despite its name, keep returns true for the shapes to switch; an empty filter switches
        // them all.
        if (keep && !keep(*shape)) continue;
        shape->SetEnabled(on);
        if (logLine && *logLine) engine::Log::Info(logLine);
    }
}

std::vector<engine::Rigidbody2D*> FighterParts::Bodies(engine::GameObject& fighter) {
    std::vector<engine::Rigidbody2D*> bodies;
    for (engine::Rigidbody2D* body : fighter.GetComponentsInChildren<engine::Rigidbody2D>(true))
        if (!IsTeleportable(body->gameObject())) bodies.push_back(body);
    return bodies;
}

bool FighterParts::IsTeleportable(const engine::GameObject& object) { return object.GetComponent<teleportable>(); }

void FighterParts::ClearFootFlag(engine::Rigidbody2D& body) {
    if (Pied* foot = body.GetComponent<Pied>()) foot->haut = false;
}

void FighterParts::MoveAll(const std::vector<engine::Rigidbody2D*>& bodies, const engine::Rigidbody2D& reference,
                          engine::Vec2 point) {
    // The shift is fixed before anything moves, since reference may be in the list too. With
    // reference at (2, 1) and point (10, 5) it is (8, 4), so a body at (3, 1) lands on (11, 5).
    const engine::Vec2 shift = point - reference.position();
    std::vector<engine::Vec2> starts;
    for (engine::Rigidbody2D* body : bodies) starts.push_back(body->position());
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->SetPosition(starts[i] + shift);
}

const engine::Rigidbody2D* FighterParts::Centre(engine::GameObject& fighter,
                                                const std::vector<engine::Rigidbody2D*>& bodies) {
    // Player is looked up on this object itself, so pass the fighter and not one of its parts. The
    // result is null when there is neither a torso nor a listed body.
    if (Player* player = fighter.GetComponent<Player>())
        if (const engine::Rigidbody2D* torso = player->Torso2.Get()) return torso;
    return bodies.empty() ? nullptr : bodies.front();
}

}  // namespace Tumblekin
