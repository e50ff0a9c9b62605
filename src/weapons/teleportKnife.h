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

    // The thrown slice's object name, which the fighter's other parts and skins recognise.
    static constexpr const char* kSliceName = "Slice Teleportation";

    // The fighter's upper torso (Torso1), set when the slice is enabled.
    engine::Handle<engine::Rigidbody2D> Corps;
    // The fighter that the slice moves, set when the slice is enabled.
    engine::Handle<engine::GameObject> PointToChange;
    // Offset from the slice where the fighter arrives (halved). Units: world units × 2.
    engine::Vec2 DistanceToTeleport;
    // The x speed the fighter comes out with (divided by 1.1). Units: units/s × 1.1.
    float xVeloce = 0.0f;
    // The y speed the fighter comes out with (divided by 1.1). Units: units/s × 1.1.
    float yVeloce = 0.0f;
    // Steps since the slice was thrown; 8 moved, 15 solid again. Units: physics steps.
    int time = 0;

    // At this time the fighter is moved to the slice. Units: physics steps.
    static inline const Tuned<int> kMoveAt{"weapons", "teleportKnife", "moveAt", 8};
    // From this time the fighter is solid again and the slice goes. Units: physics steps.
    static inline const Tuned<int> kArriveFrom{"weapons", "teleportKnife", "arriveFrom", 15};

    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
