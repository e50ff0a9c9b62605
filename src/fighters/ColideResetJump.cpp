/*
 * Lets a touch by side 1's weapon layer or side 2's body layer use up the pickup and enlarge the
 * fighter behind that touch.
 */
#include "fighters/ColideResetJump.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "state/LayerByName.h"

namespace Tumblekin {
namespace {

constexpr int kSide1WeaponLayer = 9;
const LayerByName& kSide2BodyLayer = LayerByName::kSideTwoBody;

}  // namespace

void ColideResetJump::OnTriggerEnter2D(engine::Collider2D& other) {
    const int layer = other.gameObject().layer();
    if ((layer != kSide1WeaponLayer && layer != kSide2BodyLayer) || !mutation) return;
    // Cleared before growing, so a second shape of the same fighter cannot trigger another growth.
    mutation = false;
    Stickman = &other.gameObject();
    Bigger();
}

void ColideResetJump::Bigger() {
    gameObject().SetActive(false);
    engine::GameObject* touched = Stickman.Get();
    if (!touched) return;
    // The touched object is usually one part, so growth starts from its parent, or from the object
    // itself if it has none.
    engine::GameObject* fighter = touched->ParentObject() ? touched->ParentObject() : touched;
    for (auto* body : fighter->GetComponentsInChildren<engine::Rigidbody2D>(true)) {
        const engine::Vec3 scale = body->transform().localScale();
        body->transform().SetLocalScale({scale.x * kGrowth, scale.y * kGrowth, scale.z});
    }
}

}  // namespace Tumblekin
