/*
 * Brings a fighter to its thrown slice, using a step counter that OnEnable resets. The fighter's
 * shapes are off from the first step until arrival, its bodies are moved in between, and the
 * arrival step restores the shapes, sets the exit velocity and deactivates the slice. The slice
 * sits below the fighter, so searches through the fighter would find it too; NotTheSlice filters
 * it out.
 */
#include "weapons/teleportKnife.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Player.h"
#include "weapons/FighterParts.h"

namespace Tumblekin {
namespace {

// The slice itself stays solid and in place: it is where the fighter goes.
bool NotTheSlice(const engine::Component& part) { return part.gameObject().name != teleportKnife::kSliceName; }

}  // namespace

void teleportKnife::OnEnable() {
    time = 0;
    if (Player* fighter = GetComponentInParent<Player>(true)) {
        Corps = fighter->Torso1;
        PointToChange = &fighter->gameObject();
    }
}

void teleportKnife::FixedUpdate() {
    time += 1;
    engine::GameObject* fighter = PointToChange.Get();
    if (!fighter) return;
    if (time == 1) FighterParts::SetShapes(*fighter, false, "", NotTheSlice);
    if (time == kMoveAt) {
        // An offset of (4, 0) puts the fighter 2 units to the right of the slice.
        const engine::Vec2 target = transform().position().xy() + DistanceToTeleport * 0.5f;
        std::vector<engine::Rigidbody2D*> bodies;
        for (engine::Rigidbody2D* body : fighter->GetComponentsInChildren<engine::Rigidbody2D>(true))
            if (NotTheSlice(*body)) bodies.push_back(body);
        if (const engine::Rigidbody2D* centre = FighterParts::Centre(*fighter, bodies))
            FighterParts::MoveAll(bodies, *centre, target);
    }
    // Steps before arrival end here, so the shapes stay off during and after the move.
    if (time < kArriveFrom) return;
    FighterParts::SetShapes(*fighter, true);
    for (engine::Rigidbody2D* body : fighter->GetComponentsInChildren<engine::Rigidbody2D>(true))
        if (NotTheSlice(*body)) body->SetVelocity({xVeloce / 1.1f, yVeloce / 1.1f});
    gameObject().SetActive(false);
}

}  // namespace Tumblekin
