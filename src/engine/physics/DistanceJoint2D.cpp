/*
 * Registers the distance joint's fields, both its own and those shared through Joint2D, so that
 * the component registry knows them by name.
 */
#include "engine/physics/DistanceJoint2D.h"

#include "PhysicsWorldImpl.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

namespace {
// Being a namespace-scope constant, it registers during static initialisation without a call from
// here. The names are separate strings, so renaming a member leaves its registered name unchanged.
const ComponentRegistration<DistanceJoint2D> kDistanceJoint2D("DistanceJoint2D", [](auto& f) {
    f.Field("connectedBody", physics_detail::As<DistanceJoint2D>(&Joint2D::connectedBody))
        .Field("enableCollision", physics_detail::As<DistanceJoint2D>(&Joint2D::enableCollision))
        .Field("breakForce", physics_detail::As<DistanceJoint2D>(&Joint2D::breakForce))
        .Field("breakTorque", physics_detail::As<DistanceJoint2D>(&Joint2D::breakTorque))
        .Field("anchor", &DistanceJoint2D::anchor)
        .Field("connectedAnchor", &DistanceJoint2D::connectedAnchor)
        .Field("autoConfigureConnectedAnchor", &DistanceJoint2D::autoConfigureConnectedAnchor)
        .Field("distance", &DistanceJoint2D::distance)
        .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance)
        .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly);
});
}  // namespace

}  // namespace engine
