#include "weapons/SCi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "fighters/Player.h"
#include "weapons/MeleeSpecials.h"

namespace Tumblekin {
namespace {

// Scaling the saw's direct children grows everything below them once; scaling each level again
// would grow the deeper pieces more than the blade.
void ScaleChildren(engine::Transform& object, float factor) {
    for (engine::Transform* child : object.children()) {
        const engine::Vec3 scale = child->localScale();
        child->SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
    }
}

}  // namespace

void SCi::Start() {
    WeaponBase::Start();
    if (HeldByHuman()) MoveOneLevelUp();
    if (Player* fighter = Wielder()) Bras = fighter->Hand1;
}

void SCi::PerformSpecial() {
    MeleeSpecials::Paint(symboleUlt.Get(), {0, 0, 0, 1});
    ScaleBlade(kGrowth);
}

void SCi::TimedEffects() {
    if (Cooldown == kShrinkAt) ScaleBlade(1.0f / kGrowth);
}

// Every object below the saw grows with it, the saw's own object (its joint and body) does not.
void SCi::ScaleBlade(float factor) { ScaleChildren(transform(), factor); }

}  // namespace Tumblekin
