#pragma once

// Private to the physics module: the only place that knows Box2D's types.

#include <box2d/box2d.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LayerSettings.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

class PointEffector2D;
class HingeJoint2D;
class DistanceJoint2D;
class Component;

namespace physics_detail {
// A base class member as a member of the registered type (the registry wants the latter).
template <class Derived, class V, class Base> V Derived::*As(V Base::*member) { return member; }
inline b2Body* B2(NativeBody* body) { return reinterpret_cast<b2Body*>(body); }
inline NativeBody* Native(b2Body* body) { return reinterpret_cast<NativeBody*>(body); }
inline b2Fixture* B2(NativeFixture* fixture) { return reinterpret_cast<b2Fixture*>(fixture); }
inline NativeFixture* Native(b2Fixture* fixture) { return reinterpret_cast<NativeFixture*>(fixture); }
inline b2Joint* B2(NativeJoint* joint) { return reinterpret_cast<b2Joint*>(joint); }
inline NativeJoint* Native(b2Joint* joint) { return reinterpret_cast<NativeJoint*>(joint); }
inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace physics_detail

// Everything the world keeps: the Box2D world, the registered components, the
// layer settings, the ignored pairs and the events waiting for delivery.
class PhysicsWorldImpl final : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    PhysicsWorldImpl();
    ~PhysicsWorldImpl() override;

    // A fresh Box2D world when nothing lives in the old one (tests, app start).
    void Restart();
    bool Empty() const { return bodies_.empty() && colliders_.empty() && joints_.empty(); }

    // The fixed step.
    void Step(float dt, int velocityIterations, int positionIterations);
    void Sync();
    void ClearEvents() { events_.clear(); breaks_.clear(); }

    // Bodies.
    b2Body* EnsureBody(Rigidbody2D& body);
    void DestroyBody(Rigidbody2D& body);
    void BodyActivityChanged(Rigidbody2D& body);
    void ApplyBodySettings(Rigidbody2D& body);  // field changes and pending teleports
    void ApplyMass(Rigidbody2D& body);
    // The body's pose onto its transform now (teleports by code), without re-syncing it back.
    void WriteTransform(Rigidbody2D& body);

    // Shapes.
    void RegisterCollider(Collider2D& collider);
    void ColliderChanged(Collider2D& collider);   // rebuilt at the next sync
    void RemoveFixtures(Collider2D& collider);    // out of the world at once
    void UnregisterCollider(Collider2D& collider);
    void SyncCollider(Collider2D& collider);

    // Joints.
    void RegisterJoint(Joint2D& joint);
    void JointChanged(Joint2D& joint);
    void RemoveJoint(Joint2D& joint);
    void UnregisterJoint(Joint2D& joint);

    // Fields.
    void RegisterEffector(PointEffector2D& effector);
    void UnregisterEffector(PointEffector2D& effector);

    // Pairs and layers.
    void SetIgnored(Collider2D* a, Collider2D* b, bool ignore);
    bool IsIgnored(const Collider2D* a, const Collider2D* b) const;
    void RefilterAll();
    LayerSettings& layers() { return layers_; }

    b2World& world() { return *world_; }
    bool writingPoses() const { return writingPoses_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    long NextOrder() { return ++order_; }
    // Creation order of a shape: the stable order of query results.
    static long OrderOf(const Collider2D& collider) { return collider.order_; }

    // b2ContactListener / b2ContactFilter / b2DestructionListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    enum class EventKind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
    struct ContactEvent {
        EventKind kind;
        Handle<Collider2D> a, b;
        Handle<Rigidbody2D> bodyA, bodyB;
        std::vector<ContactPoint2D> points;  // normals from a towards b
        Vec2 velocityA, velocityB;
    };

    void QueueContact(b2Contact* contact, bool begin);
    void Deliver();
    void DropReTouches();
    void DeliverOne(const ContactEvent& event, bool toA);
    void DeliverBreaks();
    void ApplyMoves(float dt);
    void ApplyEffectors();
    void FinishMoves();
    void StartDynamicMove(Rigidbody2D& rb, b2Body& body, float dt);
    void StartExactMove(Rigidbody2D& rb, b2Body& body, float dt);
    b2Vec2 LeadForStep(const b2Body& body, b2Vec2 wanted, float dt) const;
    void FinishDynamicMove(Rigidbody2D& rb, b2Body& body);
    void FinishExactMove(Rigidbody2D& rb, b2Body& body);
    void HoldFrozenAxes();
    void WritePoses();
    void CheckJointBreaks(float dt);
    void SyncJoint(Joint2D& joint);
    void BuildJoint(Joint2D& joint, Rigidbody2D& own);
    void SortBodiesIfNeeded();
    b2Body* HostFor(Collider2D& collider, Rigidbody2D*& attached);
    std::vector<float> GeometryFor(const Collider2D& collider, b2Body* host, Rigidbody2D* attached) const;
    void BuildFixtures(Collider2D& collider, b2Body* host, const std::vector<float>& geometry);
    bool UpdateFixturesInPlace(Collider2D& collider, const std::vector<float>& geometry);
    void DestroyOwnStaticBody(Collider2D& collider);

    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::vector<Rigidbody2D*> bodies_;
    bool bodiesSorted_ = true;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> dirtyColliders_;
    std::vector<Joint2D*> joints_;
    std::vector<PointEffector2D*> effectors_;
    std::set<std::pair<const Collider2D*, const Collider2D*>> ignored_;
    std::vector<ContactEvent> events_;
    std::vector<Handle<Joint2D>> breaks_;
    LayerSettings layers_;
    bool writingPoses_ = false;
    long order_ = 0;
    float lastDt_ = 0.02f;
};

}  // namespace engine
