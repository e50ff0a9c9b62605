#pragma once

#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

class PhysicsWorldImpl;

// The one physics world. Bodies, shapes and joints live in it whether or not it
// is installed; installing puts it into the frame loop, where each fixed step:
//   1. pushes code changes in (moved or scaled transforms, changed fields, new
//      connected bodies), applies moves to a target and the force fields;
//   2. steps the simulation by 0.02 s;
//   3. writes the bodies' poses to their transforms, holds frozen axes, checks joints
//      for breaks;
//   4. delivers the contacts gathered in the step (enter and exit, solid and
//      sensor) and joint breaks; handlers may change anything.
class PhysicsWorld final : public EngineSystem {
public:
    static PhysicsWorld& Get();
    // Adds the world to the runtime's systems (after Runtime::Reset, which drops
    // every system). With a layers file, loads it; a bad file logs the error and
    // leaves the default layers. Also resets gravity, ignored pairs and queued events.
    static PhysicsWorld& Install(const std::string& layersFile = "");

    int Order() const override { return SystemOrder::Physics; }
    void PhysicsStep(float stepSeconds) override;
    void BeforeSceneUnload() override;

    // Iterations per step (velocity, position).
    int velocityIterations = 8;
    int positionIterations = 3;

    // Pushes pending code changes into the world now (queries do it themselves).
    void SyncTransforms();

    int BodyCount() const;
    int ContactCount() const;  // touching contacts

    PhysicsWorldImpl& impl() { return *impl_; }

private:
    PhysicsWorld();
    ~PhysicsWorld() override;
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace engine
