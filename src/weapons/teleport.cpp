/*
 * Carries a fighter to this object's position in a sequence timed by a step counter. The fighter's
 * shapes go off first, its bodies are moved as a group one step later, and after that the shapes
 * come back, a set velocity is applied and the object deactivates itself. Parts with a
 * DestroyInTime component are left out at every stage.
 */
#include "weapons/teleport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/DestroyInTime.h"
#include "weapons/FighterParts.h"

namespace Tumblekin {
namespace {

// Effect objects of the fighter (they time out by themselves) are left as they are.
bool IsFighterPart(const engine::Component& part) { return !part.GetComponent<DestroyInTime>(); }

}  // namespace

// Zeroing the counter at both ends lets a reused shot run the whole sequence again.
void teleport::OnEnable() { time = 0; }
void teleport::OnDisable() { time = 0; }

void teleport::FixedUpdate() {
    time += 1;
    engine::GameObject* fighter = PointToChange.Get();
    // With no fighter set, the counter runs on but the shot neither moves anything nor deactivates
    // itself.
    if (!fighter) return;
    if (time == kShapesOffAt || time >= kArriveFrom) {
        const bool on = time >= kArriveFrom;
        for (engine::Collider2D* shape : fighter->GetComponentsInChildren<engine::Collider2D>(true))
            if (IsFighterPart(*shape)) shape->SetEnabled(on);
    }
    if (time == kMoveAt) {
        // An offset of (20, 0) puts the fighter 2 units to the right of the shot.
        const engine::Vec2 target = transform().position().xy() + DistanceToTeleport / 10.0f;
        std::vector<engine::Rigidbody2D*> bodies;
        for (engine::Rigidbody2D* body : fighter->GetComponentsInChildren<engine::Rigidbody2D>(true))
            if (IsFighterPart(*body)) bodies.push_back(body);
        if (const engine::Rigidbody2D* centre = FighterParts::Centre(*fighter, bodies))
            FighterParts::MoveAll(bodies, *centre, target);
    }
    if (time >= kArriveFrom) {
        for (engine::Rigidbody2D* body : fighter->GetComponentsInChildren<engine::Rigidbody2D>(true))
            if (IsFighterPart(*body)) body->SetVelocity({xVeloce / 1.1f, yVeloce / 1.1f});
        gameObject().SetActive(false);
    }
}

}  // namespace Tumblekin
