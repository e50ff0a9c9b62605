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

// The wand's teleport shot: 34 steps after it leaves, the fighter it belongs to is moved to where
// the shot is, passing through everything for a step, and comes out with a set speed.
class teleport : public engine::Component {
public:
    const char* TypeName() const override { return "teleport"; }

    engine::Handle<engine::Rigidbody2D> Corps;
    engine::Handle<engine::GameObject> PointToChange;  // the fighter to move
    engine::Vec2 DistanceToTeleport;
    float xVeloce = 0.0f;
    float yVeloce = 0.0f;
    int time = 0;

    static inline const Tuned<int> kShapesOffAt{"weapons", "teleport", "shapesOffAt", 33};
    static inline const Tuned<int> kMoveAt{"weapons", "teleport", "moveAt", 34};
    static inline const Tuned<int> kArriveFrom{"weapons", "teleport", "arriveFrom", 35};

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
