/*
 * Offers one process-wide physics world to the runtime and forwards steps, syncs and counts to its
 * implementation. Installing resets gravity and layers, rebuilds the Box2D world if the
 * implementation reports itself empty, and registers the world as a runtime system.
 */
#include "engine/physics/PhysicsWorld.h"

#include "PhysicsWorldImpl.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics2D.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld* world = new PhysicsWorld();  // lives for the process, like the runtime
    return *world;
}

PhysicsWorld& PhysicsWorld::Install(const std::string& layersFile) {
    PhysicsWorld& world = Get();
    PhysicsWorldImpl& impl = *world.impl_;
    if (impl.Empty()) {
        impl.Restart();  // a fresh world steps exactly like the last fresh one
    } else {
        impl.ClearEvents();
    }
    Physics2D::SetGravity({0.0f, -9.81f});
    impl.layers().Reset();
    if (!layersFile.empty()) {
        std::string error;
        if (!impl.layers().Load(layersFile, error)) Log::Error("Physics layers: " + error);
    }
    // Bodies kept from before may have contacts that were judged by the previous layer rules.
    impl.RefilterAll();
    Runtime::Get().AddSystem(&world);
    return world;
}

void PhysicsWorld::PhysicsStep(float stepSeconds) { impl_->Step(stepSeconds, velocityIterations, positionIterations); }

void PhysicsWorld::BeforeSceneUnload() { impl_->ClearEvents(); }

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

int PhysicsWorld::BodyCount() const { return impl_->world().GetBodyCount(); }

int PhysicsWorld::ContactCount() const {
    // Box2D's list also holds pairs whose bounding boxes overlap while the shapes are still apart.
    int touching = 0;
    for (b2Contact* c = impl_->world().GetContactList(); c; c = c->GetNext())
        if (c->IsTouching()) ++touching;
    return touching;
}

}  // namespace engine
