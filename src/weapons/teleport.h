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

    // The wielder's lower torso (Torso2), set by the wand.
    engine::Handle<engine::Rigidbody2D> Corps;
    engine::Handle<engine::GameObject> PointToChange;  // the fighter to move
    // Offset from the shot where the fighter arrives (divided by 10). Units: world units × 10.
    engine::Vec2 DistanceToTeleport;
    // The x speed the fighter comes out with (divided by 1.1). Units: units/s × 1.1.
    float xVeloce = 0.0f;
    // The y speed the fighter comes out with (divided by 1.1). Units: units/s × 1.1.
    float yVeloce = 0.0f;
    // Steps since the shot left; 33 shapes off, 34 moved, 35 solid again. Units: physics steps.
    int time = 0;

    // At this time the fighter's shapes go off. Units: physics steps.
    static inline const Tuned<int> kShapesOffAt{"weapons", "teleport", "shapesOffAt", 33};
    // At this time the fighter is moved to the shot. Units: physics steps.
    static inline const Tuned<int> kMoveAt{"weapons", "teleport", "moveAt", 34};
    // From this time the fighter is solid again and the shot goes. Units: physics steps.
    static inline const Tuned<int> kArriveFrom{"weapons", "teleport", "arriveFrom", 35};

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
