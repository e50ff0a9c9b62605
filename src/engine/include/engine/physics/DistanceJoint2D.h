#pragma once

#include "engine/physics/Joint2D.h"

namespace engine {

// Keeps the two anchors `distance` apart (a rod), or at most that far with
// maxDistanceOnly (a rope). autoConfigureDistance takes the distance at the
// moment the joint enters the world.
class DistanceJoint2D : public Joint2D {
public:
    const char* TypeName() const override { return "DistanceJoint2D"; }

    Vec2 anchor;
    Vec2 connectedAnchor;
    bool autoConfigureConnectedAnchor = false;
    float distance = 1.0f;
    bool autoConfigureDistance = true;
    bool maxDistanceOnly = false;

private:
    friend class PhysicsWorldImpl;
    float builtDistance_ = -1.0f;
    bool builtMaxDistanceOnly_ = false;
};

}  // namespace engine
