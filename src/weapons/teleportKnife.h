#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace Tumblekin {

// The knife's thrown slice, named "Slice Teleportation", below its fighter: the fighter turns
// intangible, is moved to the slice 8 steps after the throw and becomes solid again at 15.
class teleportKnife : public engine::Component {
public:
    const char* TypeName() const override { return "teleportKnife"; }

    static constexpr const char* kSliceName = "Slice Teleportation";

    engine::Handle<engine::Rigidbody2D> Corps;
    engine::Handle<engine::GameObject> PointToChange;
    engine::Vec2 DistanceToTeleport;
    float xVeloce = 0.0f;
    float yVeloce = 0.0f;
    int time = 0;

    static inline const Tuned<int> kMoveAt{"weapons", "teleportKnife", "moveAt", 8};
    static inline const Tuned<int> kArriveFrom{"weapons", "teleportKnife", "arriveFrom", 15};

    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
