/*
 * Mirrors the engine's components into one Box2D world, steps it and carries the results back.
 * Sync compares the components' fields with the values last applied and adjusts or rebuilds native
 * objects where they differ. Step then starts moves, applies effectors, runs Box2D, restores
 * velocities, writes poses to the transforms and looks for overloaded joints. The contact
 * callbacks just queue events; handlers hear them from Deliver and DeliverBreaks once the native
 * step is over. Order numbers handed out at registration settle ties in sorting.
 */
#include "PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include "ShapeGeometry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"

namespace engine {

using namespace physics_detail;

namespace {

constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

float Rad(float degrees) { return degrees * Mathf::Deg2Rad; }
float Deg(float radians) { return radians * Mathf::Rad2Deg; }

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
Rigidbody2D* RigidbodyOf(b2Body* body) { return reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer); }

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

// A root has depth 0, its child 1, a grandchild 2. Writing poses by rising depth therefore handles
// parents before their children.
int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.parent(); t; t = t->parent()) ++depth;
    return depth;
}

// Keeps the remaining elements in order. The body list relies on this: it still counts as sorted
// after a removal.
template <class T> void EraseValue(std::vector<T*>& list, const T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

PhysicsWorldImpl::PhysicsWorldImpl() { Restart(); }

PhysicsWorldImpl::~PhysicsWorldImpl() = default;

void PhysicsWorldImpl::Restart() {
    // Replacing world_ frees the old world's bodies, fixtures and joints, so no component may
    // still hold a native handle at this point. PhysicsWorld::Install calls this only after
    // Empty() has returned true.
    events_.clear();
    breaks_.clear();
    ignored_.clear();
    dirtyColliders_.clear();
    world_ = std::make_unique<b2World>(ToB2(kDefaultGravity));
    // A new b2World knows none of its listeners, so the three roles this object plays have to be
    // set again for each world.
    world_->SetContactListener(this);
    world_->SetContactFilter(this);
    world_->SetDestructionListener(this);
    // The default definition is a static body at the origin. Joints without a connected body hang
    // on it, and their connected anchor is then simply a world point.
    b2BodyDef groundDef;
    ground_ = world_->CreateBody(&groundDef);
}

// ------------------------------------------------------------------ step

void PhysicsWorldImpl::Step(float dt, int velocityIterations, int positionIterations) {
    lastDt_ = dt;
    // Moves read body poses and effectors query the fixtures, so pending component changes have to
    // be in Box2D before either of them.
    Sync();
    ApplyMoves(dt);
    ApplyEffectors();
    world_->Step(dt, velocityIterations, positionIterations);
    // Moves end before the frozen axes are held, because a position move also changes the point an
    // axis is held at. Both come before the poses are written, so that the transforms get the
    // corrected result.
    FinishMoves();
    HoldFrozenAxes();
    WritePoses();
    // The reactions read here belong to the step just taken. Breaks are only noted now and
    // delivered after the contact events.
    CheckJointBreaks(dt);
    // Handlers run after WritePoses and so find transforms that already show this step.
    Deliver();
    DeliverBreaks();
}

void PhysicsWorldImpl::Sync() {
    for (size_t i = 0; i < bodies_.size(); ++i) ApplyBodySettings(*bodies_[i]);
    // Syncing a shape may create a body, which queues the shapes below it.
    for (size_t i = 0; i < dirtyColliders_.size(); ++i) {
        Collider2D* collider = dirtyColliders_[i];
        // Cleared before the sync, so that a change made during it can queue the collider again at
        // the end of this same list. A registered collider whose sync creates its parent's body is
        // queued once more in that way; the second visit normally finds nothing to change.
        collider->queued_ = false;
        SyncCollider(*collider);
    }
    dirtyColliders_.clear();
    // Joints come last: building one turns world anchors into body-local points, which needs
    // bodies that already stand where their transforms are.
    for (size_t i = 0; i < joints_.size(); ++i) SyncJoint(*joints_[i]);
}

// ---------------------------------------------------------------- bodies

b2Body* PhysicsWorldImpl::EnsureBody(Rigidbody2D& rb) {
    // Returns the existing body or makes one from the current fields and world pose. Null means
    // that the component is going away, and callers have to handle it.
    if (rb.native_) return B2(rb.native_);
    if (rb.IsDestroying() || !rb.Token()->alive) return nullptr;
    Transform& transform = rb.transform();
    Vec2 position = transform.position().xy();
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    def.position = ToB2(position);
    def.angle = Rad(transform.rotation());
    def.gravityScale = rb.gravityScale;
    def.linearDamping = rb.drag;
    def.angularDamping = rb.angularDrag;
    def.fixedRotation = rb.HasConstraint(RigidbodyConstraints2D::FreezeRotation);
    def.bullet = rb.bullet;
    def.allowSleep = rb.sleepingAllowed_;
    // A body on an inactive object is created too, but disabled, so that colliders and joints have
    // something to attach to.
    def.enabled = rb.simulated && rb.gameObject().activeInHierarchy();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    b2Body* body = world_->CreateBody(&def);
    rb.native_ = Native(body);
    // The definition already carries these values. Recording them keeps the next ApplyBodySettings
    // from seeing a difference.
    rb.applied_ = {rb.bodyType, rb.mass, rb.gravityScale, rb.drag, rb.angularDrag, rb.constraints,
                   rb.simulated, rb.bullet, def.enabled};
    rb.frozenPosition_ = position;
    rb.poseDirty_ = false;
    rb.order_ = NextOrder();
    // The new body goes to the end of the list whatever its depth, hence the cleared sort flag
    // below.
    rb.depth_ = DepthOf(transform);
    bodies_.push_back(&rb);
    bodiesSorted_ = false;
    // There are no fixtures yet, so this takes the fallback inertia in ApplyMass; attaching shapes
    // applies the mass again.
    ApplyMass(rb);
    // Shapes already below this object now belong to it.
    for (Collider2D* collider : rb.GetComponentsInChildren<Collider2D>(true))
        if (collider->order_ > 0) ColliderChanged(*collider);
    return body;
}

void PhysicsWorldImpl::DestroyBody(Rigidbody2D& rb) {
    if (!rb.native_) return;
    b2Body* body = B2(rb.native_);
    // The component lets go of the body before Box2D destroys it, so callbacks fired during the
    // destruction do not find a dying body through it.
    rb.native_ = nullptr;
    EraseValue(bodies_, &rb);
    // Box2D says goodbye to its fixtures and joints; their components re-attach later.
    world_->DestroyBody(body);
}

void PhysicsWorldImpl::BodyActivityChanged(Rigidbody2D& rb) {
    if (!rb.native_) return;
    bool enabled = rb.simulated && rb.gameObject().activeInHierarchy() && !rb.IsDestroying();
    // Recorded even if the body's state turns out to be unchanged; otherwise ApplyBodySettings
    // would see a difference in simulated at each sync.
    rb.applied_.simulated = rb.simulated;
    rb.applied_.inWorld = enabled;
    b2Body* body = B2(rb.native_);
    if (body->IsEnabled() == enabled) return;
    // ApplyBodySettings leaves the pose flag alone while a body is disabled, so the transform may
    // have moved meanwhile. The pose is set before enabling because Box2D enters the fixtures into
    // its broad phase at the body's current place.
    if (enabled && rb.poseDirty_) {
        rb.poseDirty_ = false;
        Vec2 position = rb.transform().position().xy();
        body->SetTransform(ToB2(position), Rad(rb.transform().rotation()));
        rb.frozenPosition_ = position;
    }
    body->SetEnabled(enabled);  // disabling ends its contacts: the exits are queued
}

void PhysicsWorldImpl::ApplyBodySettings(Rigidbody2D& rb) {
    b2Body* body = B2(rb.native_);
    if (!body) return;
    // Holds the values last handed to Box2D. A field that still matches costs a comparison and no
    // native call.
    auto& applied = rb.applied_;
    bool massDirty = false;
    if (rb.bodyType != applied.bodyType) {
        applied.bodyType = rb.bodyType;
        body->SetType(ToB2(rb.bodyType));
        // SetType makes Box2D recompute the mass from the shapes' densities, so the mass field has
        // to be applied again.
        massDirty = true;
    }
    if (rb.gravityScale != applied.gravityScale) {
        applied.gravityScale = rb.gravityScale;
        body->SetGravityScale(rb.gravityScale);
    }
    if (rb.drag != applied.drag) {
        applied.drag = rb.drag;
        body->SetLinearDamping(rb.drag);
    }
    if (rb.angularDrag != applied.angularDrag) {
        applied.angularDrag = rb.angularDrag;
        body->SetAngularDamping(rb.angularDrag);
    }
    if (rb.constraints != applied.constraints) {
        // Only newly frozen axes take the current position as their hold point. Adding Y to an
        // already frozen X leaves the X hold point alone, so X does not creep.
        RigidbodyConstraints2D added = rb.constraints & ~applied.constraints;
        Vec2 position = FromB2(body->GetPosition());
        if (HasConstraint(added, RigidbodyConstraints2D::FreezePositionX)) rb.frozenPosition_.x = position.x;
        if (HasConstraint(added, RigidbodyConstraints2D::FreezePositionY)) rb.frozenPosition_.y = position.y;
        applied.constraints = rb.constraints;
        bool fixedRotation = rb.HasConstraint(RigidbodyConstraints2D::FreezeRotation);
        if (body->IsFixedRotation() != fixedRotation) {
            body->SetFixedRotation(fixedRotation);
            // Changing this flag also makes Box2D recompute the mass data and so loses the field's
            // mass.
            massDirty = true;
        }
    }
    if (rb.bullet != applied.bullet) {
        applied.bullet = rb.bullet;
        body->SetBullet(rb.bullet);
    }
    if (rb.mass != applied.mass) {
        applied.mass = rb.mass;
        massDirty = true;
    }
    if (rb.simulated != applied.simulated) BodyActivityChanged(rb);
    // Applied once at the end, however many of the changes above asked for it.
    if (massDirty) ApplyMass(rb);
    // A disabled body keeps its flag until it is enabled. One that BodyActivityChanged has just
    // enabled took its pose there and is skipped here.
    if (rb.poseDirty_ && body->IsEnabled()) {
        rb.poseDirty_ = false;
        Transform& transform = rb.transform();
        Vec2 position = transform.position().xy();
        body->SetTransform(ToB2(position), Rad(transform.rotation()));
        // Placing the body also moves its hold point; otherwise HoldFrozenAxes would pull it back
        // along a frozen axis.
        rb.frozenPosition_ = position;
        // A new parent can change the depth, and with it the body's place in the write order.
        int depth = DepthOf(transform);
        if (depth != rb.depth_) {
            rb.depth_ = depth;
            bodiesSorted_ = false;
        }
    }
}

// The body's mass is the field's; its shapes only share it out by density.
void PhysicsWorldImpl::ApplyMass(Rigidbody2D& rb) {
    b2Body* body = B2(rb.native_);
    // Box2D gives static and kinematic bodies no mass to set.
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Starts again from the densities, so the scaling below works on the shapes' own values and
    // not on an earlier override.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // Box2D would turn a mass of 0 or less into 1; the lower bound keeps such a body very light
    // instead.
    float mass = std::max(rb.mass, 1e-4f);
    if (body->GetFixtureList() && data.mass > 0.0f && data.I > 0.0f) {
        // Shapes with a total mass of 2 and an inertia of 0.5 under a mass field of 6 give a scale
        // of 3 and an inertia of 1.5. The centre of mass stays where the densities put it.
        float scale = mass / data.mass;
        data.mass = mass;
        data.I *= scale;
    } else {
        data.mass = mass;
        data.center = body->GetLocalCenter();
        // With no usable shape mass, 0.1 per unit of mass stands in as inertia about the centre.
        // b2MassData wants it about the body's origin, hence the second term. Mass 2 with its
        // centre at the origin gives 0.2.
        data.I = mass * 0.1f + mass * b2Dot(data.center, data.center);
    }
    body->SetMassData(&data);
}

void PhysicsWorldImpl::SortBodiesIfNeeded() {
    if (bodiesSorted_) return;
    // Depth counts before the order number: a parent with order 9 at depth 0 still goes before its
    // child with order 4 at depth 1.
    std::stable_sort(bodies_.begin(), bodies_.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
        return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->order_ < b->order_;
    });
    bodiesSorted_ = true;
}

// A move gives the body, for one step, the speed that reaches the target; a dynamic
// body then meets contacts and joints on the way like any other, so a wall stops it
// and a hinge keeps it joined. Afterwards it gets its own velocity back. Only a
// kinematic or static body is put exactly at the target.
void PhysicsWorldImpl::ApplyMoves(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = B2(rb->native_);
        // Box2D does not step a disabled body. Its pending moves are dropped here, not saved until
        // it is enabled.
        if (!body->IsEnabled()) {
            rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
            continue;
        }
        if (rb->hasMovePosition_ || rb->hasMoveRotation_) {
            if (body->GetType() == b2_dynamicBody)
                StartDynamicMove(*rb, *body, dt);
            else
                StartExactMove(*rb, *body, dt);
        }
        b2Vec2 velocity = body->GetLinearVelocity();
        // A frozen axis enters the step without speed, unless a position move needs that speed.
        // Such a move overrides the freeze, and finishing it stores the new hold point.
        if (rb->HasConstraint(RigidbodyConstraints2D::FreezePositionX) && !rb->hasMovePosition_) velocity.x = 0.0f;
        if (rb->HasConstraint(RigidbodyConstraints2D::FreezePositionY) && !rb->hasMovePosition_) velocity.y = 0.0f;
        if (velocity != body->GetLinearVelocity()) body->SetLinearVelocity(velocity);
    }
}

// Box2D moves a body's centre of mass and turns it about that centre; a move names
// the origin. The centre's speed is chosen so that the origin reaches its target
// with the body at its end rotation.
void PhysicsWorldImpl::StartDynamicMove(Rigidbody2D& rb, b2Body& body, float dt) {
    const float angle = body.GetAngle();
    // Without a rotation target the end angle is predicted from the present spin: 2 rad/s over
    // 0.02 s adds 0.04 rad.
    const float endAngle = rb.hasMoveRotation_ ? Rad(rb.moveRotationTarget_) : angle + body.GetAngularVelocity() * dt;
    const b2Vec2 localCenter = body.GetLocalCenter();
    const b2Vec2 centreNow = body.GetWorldCenter();
    // How far the centre travels when the body turns about its origin. A local centre of (1, 0)
    // turned from 0 to 90 degrees gives (0, 1) - (1, 0) = (-1, 1); a centre at the origin gives
    // zero.
    const b2Vec2 swing = b2Mul(b2Rot(endAngle), localCenter) - b2Mul(b2Rot(angle), localCenter);
    // Saved before either velocity is touched, because FinishDynamicMove hands these values back
    // after the step.
    rb.savedVelocity_ = FromB2(body.GetLinearVelocity());
    rb.savedAngularVelocity_ = body.GetAngularVelocity();
    rb.moveSwing_ = {0.0f, 0.0f};
    if (rb.hasMovePosition_) {
        // Where the centre must end up for the origin to be on target: target (5, 0), local centre
        // (1, 0) and an end angle of 90 degrees give (5, 1).
        const b2Vec2 centreEnd = ToB2(rb.moveTarget_) + b2Mul(b2Rot(endAngle), localCenter);
        body.SetLinearVelocity(LeadForStep(body, (1.0f / dt) * (centreEnd - centreNow), dt));
    } else if (swing.LengthSquared() > 0.0f) {
        // A turn alone keeps the origin in place: the centre swings round it.
        rb.moveSwing_ = FromB2((1.0f / dt) * swing);
        // Added to the body's own velocity and remembered, so that exactly this share can be
        // subtracted afterwards. What gravity and contacts did to the velocity during the step is
        // kept.
        body.SetLinearVelocity(body.GetLinearVelocity() + ToB2(rb.moveSwing_));
    }
    // The step's damping slows the turn: start it that much faster.
    if (rb.hasMoveRotation_) body.SetAngularVelocity((endAngle - angle) / dt * (1.0f + dt * body.GetAngularDamping()));
    // A sleeping body is not stepped, and the move would be lost.
    body.SetAwake(true);
}

// The velocity to set before the step so that, after the step's gravity and damping, the body
// travels at `wanted`: an unhindered move then ends exactly at its target.
b2Vec2 PhysicsWorldImpl::LeadForStep(const b2Body& body, b2Vec2 wanted, float dt) const {
    // Box2D computes the new velocity as (v + fall) / (1 + dt * damping), which is solved for v
    // here. Without gravity, a wanted speed of 5 with damping 1 and dt 0.02 needs 5 * 1.02 = 5.1,
    // and the step brings it back to 5.
    const b2Vec2 fall = (dt * body.GetGravityScale()) * world_->GetGravity();
    return (1.0f + dt * body.GetLinearDamping()) * wanted - fall;
}

void PhysicsWorldImpl::StartExactMove(Rigidbody2D& rb, b2Body& body, float dt) {
    if (rb.hasMovePosition_) {
        rb.savedVelocity_ = FromB2(body.GetLinearVelocity());
        // Gravity and damping do not act on a kinematic body, so distance over time is enough: 0.1
        // units in 0.02 s is a speed of 5. A static body takes no velocity and is placed by
        // FinishExactMove alone.
        body.SetLinearVelocity(ToB2((rb.moveTarget_ - FromB2(body.GetPosition())) / dt));
    }
    if (rb.hasMoveRotation_) {
        rb.savedAngularVelocity_ = body.GetAngularVelocity();
        // Both points are kept from before the step, so that FinishExactMove can tell the centre's
        // travel from the turn about it.
        rb.moveStartOrigin_ = FromB2(body.GetPosition());
        rb.moveStartCenter_ = FromB2(body.GetWorldCenter());
        body.SetAngularVelocity((Rad(rb.moveRotationTarget_) - body.GetAngle()) / dt);
    }
    body.SetAwake(true);
}

void PhysicsWorldImpl::FinishMoves() {
    for (Rigidbody2D* rb : bodies_) {
        // A move lasts for one step. The flags are cleared after the finishing functions, which
        // still read them to know what to restore.
        if (!rb->hasMovePosition_ && !rb->hasMoveRotation_) continue;
        b2Body* body = B2(rb->native_);
        if (body->GetType() == b2_dynamicBody)
            FinishDynamicMove(*rb, *body);
        else
            FinishExactMove(*rb, *body);
        rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
    }
}

// The body stays wherever the step left it; only the move's own speed is taken back.
void PhysicsWorldImpl::FinishDynamicMove(Rigidbody2D& rb, b2Body& body) {
    if (rb.hasMovePosition_) {
        body.SetLinearVelocity(ToB2(rb.savedVelocity_));
        // The hold point follows the body to wherever it got, even if a contact stopped it short,
        // so HoldFrozenAxes does not drag it away from there.
        rb.frozenPosition_ = FromB2(body.GetPosition());
    } else if (rb.moveSwing_.x != 0.0f || rb.moveSwing_.y != 0.0f) {
        // moveSwing_ is non-zero only for a turn without a position move, since StartDynamicMove
        // zeroes it first.
        body.SetLinearVelocity(body.GetLinearVelocity() - ToB2(rb.moveSwing_));
    }
    if (rb.hasMoveRotation_) body.SetAngularVelocity(rb.savedAngularVelocity_);
}

void PhysicsWorldImpl::FinishExactMove(Rigidbody2D& rb, b2Body& body) {
    // Box2D turns a body about its centre of mass; a move turns it about its origin.
    b2Vec2 position = rb.hasMovePosition_
                          ? ToB2(rb.moveTarget_)
                          : ToB2(rb.moveStartOrigin_ + FromB2(body.GetWorldCenter()) - rb.moveStartCenter_);
    float angle = rb.hasMoveRotation_ ? Rad(rb.moveRotationTarget_) : body.GetAngle();
    // For a turn alone the position is the start origin plus the centre's travel. With the origin
    // at (0, 0) and the centre going from (1, 0) to (1.1, 0), the body is put at (0.1, 0), and the
    // shift that the turn gave the origin is gone.
    body.SetTransform(position, angle);
    if (rb.hasMovePosition_) {
        body.SetLinearVelocity(ToB2(rb.savedVelocity_));
        // Without this, HoldFrozenAxes would undo the move on a frozen axis right afterwards.
        rb.frozenPosition_ = rb.moveTarget_;
    }
    if (rb.hasMoveRotation_) body.SetAngularVelocity(rb.savedAngularVelocity_);
}

// Box2D can lock a body's rotation but not a single axis of its position, so contacts and joints
// may still push it along a frozen axis. After the step it is put back at its hold point, and its
// speed on that axis is removed.
void PhysicsWorldImpl::HoldFrozenAxes() {
    for (Rigidbody2D* rb : bodies_) {
        bool x = rb->HasConstraint(RigidbodyConstraints2D::FreezePositionX);
        bool y = rb->HasConstraint(RigidbodyConstraints2D::FreezePositionY);
        if (!x && !y) continue;
        b2Body* body = B2(rb->native_);
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        b2Vec2 position = body->GetPosition();
        b2Vec2 velocity = body->GetLinearVelocity();
        if (x) {
            position.x = rb->frozenPosition_.x;
            velocity.x = 0.0f;
        }
        if (y) {
            position.y = rb->frozenPosition_.y;
            velocity.y = 0.0f;
        }
        // SetTransform also updates the broad phase for the body's fixtures, so it is left out
        // when nothing has shifted.
        if (position != body->GetPosition()) body->SetTransform(position, body->GetAngle());
        body->SetLinearVelocity(velocity);
    }
}

void PhysicsWorldImpl::WriteTransform(Rigidbody2D& rb) {
    b2Body* body = B2(rb.native_);
    if (!body) return;
    // The flag marks the transform change as coming from physics. Its old value is put back
    // instead of plain false, so that a call made while WritePoses is running does not end the
    // marking early.
    bool wasWriting = writingPoses_;
    writingPoses_ = true;
    rb.lastWrittenPosition_ = FromB2(body->GetPosition());
    rb.lastWrittenRotation_ = Deg(body->GetAngle());
    rb.transform().SetPositionAndRotation(rb.lastWrittenPosition_, rb.lastWrittenRotation_);
    writingPoses_ = wasWriting;
}

// Parents first, so a child body's pose is not shifted by its parent's write.
void PhysicsWorldImpl::WritePoses() {
    SortBodiesIfNeeded();
    writingPoses_ = true;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = B2(rb->native_);
        if (!body->IsEnabled()) continue;
        Vec2 position = FromB2(body->GetPosition());
        float rotation = Deg(body->GetAngle());
        // A resting body costs no transform write. poseDirty_ forces one, since the transform may
        // then no longer hold the pose written last, even though the body has not moved.
        if (position == rb->lastWrittenPosition_ && rotation == rb->lastWrittenRotation_ && !rb->poseDirty_) continue;
        rb->lastWrittenPosition_ = position;
        rb->lastWrittenRotation_ = rotation;
        rb->transform().SetPositionAndRotation(position, rotation);
    }
    writingPoses_ = false;
}

// Pushes dynamic bodies away from each active effector's centre, or towards it if the magnitude is
// negative. This has to run before the world steps, because Box2D uses the collected forces in
// that step and then clears them.
void PhysicsWorldImpl::ApplyEffectors() {
    for (size_t i = 0; i < effectors_.size(); ++i) {
        PointEffector2D& effector = *effectors_[i];
        if (!effector.isActiveAndEnabled() || effector.forceMagnitude == 0.0f) continue;
        float radius = effector.worldRadius();
        if (radius <= 0.0f) continue;
        Vec2 center = effector.center();
        b2CircleShape field;
        // The circle itself carries the world position, which is why the overlap test below takes
        // an identity transform.
        field.m_p = ToB2(center);
        field.m_radius = radius;
        b2Transform identity;
        identity.SetIdentity();

        struct Query : b2QueryCallback {
            std::vector<b2Fixture*> found;
            bool ReportFixture(b2Fixture* fixture) override {
                found.push_back(fixture);
                return true;
            }
        } query;
        b2AABB box;
        box.lowerBound = ToB2(center - Vec2(radius, radius));
        box.upperBound = ToB2(center + Vec2(radius, radius));
        world_->QueryAABB(&query, box);

        std::vector<b2Body*> pushed;
        const GameObject* own = &effector.gameObject();
        for (b2Fixture* fixture : query.found) {
            b2Body* body = fixture->GetBody();
            // Triggers do not catch the force for their body; a body is pushed only if one of its
            // solid shapes is in the field.
            if (body->GetType() != b2_dynamicBody || fixture->IsSensor()) continue;
            Collider2D* collider = ColliderOf(fixture);
            // Bit n of colliderMask admits layer n. The layer is the one recorded when the fixture
            // was last synced.
            if (!collider || !((static_cast<uint32_t>(effector.colliderMask) >> collider->builtLayer_) & 1u)) continue;
            // An effector leaves its own object alone, whether that object holds the body or, in
            // the next test, just the collider.
            if (Rigidbody2D* rb = RigidbodyOf(body); rb && &rb->gameObject() == own) continue;
            if (&collider->gameObject() == own) continue;
            // The force goes to the body, so three shapes in the field must not triple it.
            if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
            if (!b2TestOverlap(&field, 0, fixture->GetShape(), 0, identity, body->GetTransform())) continue;
            pushed.push_back(body);
        }
        for (b2Body* body : pushed) {
            Vec2 away = FromB2(body->GetWorldCenter()) - center;
            float length = away.Length();
            // At the centre itself there is no direction to push in, and dividing by a length near
            // zero would give a useless force.
            if (length < 1e-6f) continue;
            // Dividing by the length makes the push equally strong anywhere in the field: an
            // offset of (3, 4) and a magnitude of 10 give a force of (6, 8). The last argument
            // wakes a sleeping body.
            body->ApplyForceToCenter(ToB2(away * (effector.forceMagnitude / length)), true);
        }
    }
}

// ---------------------------------------------------------------- shapes

void PhysicsWorldImpl::RegisterCollider(Collider2D& collider) {
    // A positive order_ doubles as the mark for being registered, so repeated calls keep the first
    // number and add no second list entry.
    if (collider.order_ > 0) return;
    collider.order_ = NextOrder();
    colliders_.push_back(&collider);
}

// Queues the collider and leaves the fixtures alone until the next Sync, so several changes in
// between cost one update. The queued_ flag keeps it from being listed twice.
void PhysicsWorldImpl::ColliderChanged(Collider2D& collider) {
    RegisterCollider(collider);
    collider.dirty_ = true;
    if (collider.queued_) return;
    collider.queued_ = true;
    dirtyColliders_.push_back(&collider);
}

void PhysicsWorldImpl::RemoveFixtures(Collider2D& collider) {
    if (collider.ownStaticBody_) {
        // Emptied before the body dies, so that SayGoodbye finds no handle to erase and does not
        // queue the collider again.
        collider.fixtures_.clear();
        DestroyOwnStaticBody(collider);
    } else if (!collider.fixtures_.empty()) {
        b2Body* host = B2(collider.hostBody_);
        std::vector<NativeFixture*> fixtures;
        // The member list is already empty while the fixtures are being destroyed, so callbacks
        // cannot meet a handle that is about to go stale.
        fixtures.swap(collider.fixtures_);
        for (NativeFixture* fixture : fixtures) host->DestroyFixture(B2(fixture));  // queues exits
        // Removing a fixture makes Box2D recompute the mass from what is left, so the field's mass
        // is put back.
        if (collider.attached_) ApplyMass(*collider.attached_);
    }
    // Cleared last, because the exits queued during the destruction above still read attached_ to
    // name the body.
    collider.hostBody_ = nullptr;
    collider.attached_ = nullptr;
    collider.builtGeometry_.clear();
}

void PhysicsWorldImpl::DestroyOwnStaticBody(Collider2D& collider) {
    if (!collider.ownStaticBody_) return;
    b2Body* body = B2(collider.ownStaticBody_);
    collider.ownStaticBody_ = nullptr;
    // The fixtures die with their body, so their handles are dropped if this body was the host. A
    // collider hosted elsewhere keeps its list.
    if (collider.hostBody_ == Native(body)) {
        collider.fixtures_.clear();
        collider.hostBody_ = nullptr;
    }
    world_->DestroyBody(body);
}

void PhysicsWorldImpl::UnregisterCollider(Collider2D& collider) {
    RemoveFixtures(collider);
    if (collider.order_ <= 0) return;
    collider.order_ = 0;
    EraseValue(colliders_, &collider);
    // A collider left in the queue would be visited by the next Sync after it is gone.
    EraseValue(dirtyColliders_, &collider);
    collider.queued_ = false;
    // The count spares a scan of the whole set for colliders that were never in an ignored pair.
    if (collider.ignoredPairs_ > 0) {
        for (auto it = ignored_.begin(); it != ignored_.end();) {
            if (it->first == &collider || it->second == &collider) {
                const Collider2D* partner = it->first == &collider ? it->second : it->first;
                // The partner's count has to fall along with the pair, because IsIgnored relies on
                // these counts to skip the lookup.
                --const_cast<Collider2D*>(partner)->ignoredPairs_;
                it = ignored_.erase(it);
            } else {
                ++it;
            }
        }
        collider.ignoredPairs_ = 0;
    }
}

// Picks the body that carries the shapes: that of the Rigidbody2D found on this object or above
// it, or else a static body owned by the collider. The second parameter is an output; null tells
// the caller that the host is the static one.
b2Body* PhysicsWorldImpl::HostFor(Collider2D& collider, Rigidbody2D*& attached) {
    attached = collider.gameObject().GetComponentInParent<Rigidbody2D>(true);
    if (attached) {
        if (b2Body* body = EnsureBody(*attached)) return body;
        // A rigidbody that is being destroyed gives no body, and the collider then counts as
        // unattached.
        attached = nullptr;
    }
    Transform& transform = collider.transform();
    b2Vec2 position = ToB2(transform.position().xy());
    float angle = Rad(transform.rotation());
    if (!collider.ownStaticBody_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = position;
        def.angle = angle;
        collider.ownStaticBody_ = Native(world_->CreateBody(&def));
    }
    b2Body* body = B2(collider.ownStaticBody_);
    // A collider without a rigidbody follows its transform here. Exact comparison is enough, as
    // both values come from the same conversion.
    if (body->GetPosition() != position || body->GetAngle() != angle) body->SetTransform(position, angle);
    return body;
}

// The shape in its host body's frame, flattened for comparison with what was built.
std::vector<float> PhysicsWorldImpl::GeometryFor(const Collider2D& collider, b2Body*, Rigidbody2D* attached) const {
    const Transform& transform = collider.transform();
    Vec3 scale = transform.lossyScale();
    ShapeMapping mapping;
    // On the body's own object the body already supplies position and rotation, so the scale is
    // all the shape needs.
    mapping.scale = {scale.x, scale.y};
    if (attached && &attached->gameObject() != &collider.gameObject()) {
        // A compound shape on a child: through the world into the body's frame.
        const Transform& bodyTransform = attached->transform();
        mapping.child = &transform;
        mapping.hostPosition = bodyTransform.position().xy();
        mapping.hostRotation = bodyTransform.rotation();
    }
    return BuildGeometry(collider.DescribeShape(), mapping);
}

void PhysicsWorldImpl::BuildFixtures(Collider2D& collider, b2Body* host, const std::vector<float>& geometry) {
    b2FixtureDef def;
    def.density = collider.density;
    def.friction = collider.friction;
    def.restitution = collider.bounciness;
    def.isSensor = collider.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    ForEachPiece(geometry, [&](const b2Shape& shape) {
        def.shape = &shape;
        // CreateFixture clones the shape, so the piece only has to live through this call.
        collider.fixtures_.push_back(Native(host->CreateFixture(&def)));
    });
    collider.hostBody_ = Native(host);
    // SyncCollider compares against these values next time to see what has changed. It sets the
    // layer and the attached rigidbody itself before calling.
    collider.builtGeometry_ = geometry;
    collider.builtTrigger_ = collider.isTrigger;
    collider.builtFriction_ = collider.friction;
    collider.builtBounciness_ = collider.bounciness;
    collider.builtDensity_ = collider.density;
}

// Resizing in place keeps the contacts: a growing blade does not re-enter what it touches.
bool PhysicsWorldImpl::UpdateFixturesInPlace(Collider2D& collider, const std::vector<float>& geometry) {
    size_t index = 0;
    // A fixture's shape object can be overwritten only by one of its own type, and each piece
    // needs a fixture to go into. Otherwise nothing is touched and the caller rebuilds.
    bool fits = PieceCount(geometry) == collider.fixtures_.size() && GeometryKind(geometry) == GeometryKind(collider.builtGeometry_);
    if (!fits) return false;
    ForEachPiece(geometry, [&](const b2Shape& shape) {
        // The fixtures were created in piece order, so counting along pairs each piece with its
        // own fixture.
        b2Shape* target = B2(collider.fixtures_[index++])->GetShape();
        if (shape.GetType() == b2Shape::e_circle) {
            *static_cast<b2CircleShape*>(target) = static_cast<const b2CircleShape&>(shape);
        } else {
            *static_cast<b2PolygonShape*>(target) = static_cast<const b2PolygonShape&>(shape);
        }
    });
    b2Body* host = B2(collider.hostBody_);
    host->SetTransform(host->GetPosition(), host->GetAngle());  // refreshes the broad-phase boxes
    collider.builtGeometry_ = geometry;
    return true;
}

void PhysicsWorldImpl::SyncCollider(Collider2D& collider) {
    collider.dirty_ = false;
    if (collider.order_ <= 0) return;
    // An unwanted collider loses its fixtures but stays registered. It keeps its order number and
    // so its place in sorted results when it comes back.
    bool wanted = collider.enabled() && collider.gameObject().activeInHierarchy() && !collider.IsDestroying();
    if (!wanted) {
        RemoveFixtures(collider);
        return;
    }
    Rigidbody2D* attached = nullptr;
    b2Body* host = HostFor(collider, attached);
    // The collider has gained a rigidbody. If its fixtures sat on the static body they go with it,
    // and the empty list sends the code below to a fresh build.
    if (attached) DestroyOwnStaticBody(collider);
    std::vector<float> geometry = GeometryFor(collider, host, attached);
    int layer = collider.gameObject().layer();

    // Fixtures can be kept only on the same body and for the same rigidbody, since Box2D cannot
    // move a fixture from one body to another.
    bool sameHost = !collider.fixtures_.empty() && collider.hostBody_ == Native(host) && collider.attached_ == attached;
    if (sameHost && collider.builtTrigger_ == collider.isTrigger) {
        bool massChanged = false;
        if (geometry != collider.builtGeometry_) {
            if (!UpdateFixturesInPlace(collider, geometry)) {
                sameHost = false;
            } else {
                massChanged = true;
            }
        }
        if (sameHost) {
            // Settings that do not affect the shape are changed on the live fixtures, which keeps
            // their contacts. Refilter merely flags the contacts for a later check, and by then
            // builtLayer_ holds the new layer.
            for (NativeFixture* native : collider.fixtures_) {
                b2Fixture* fixture = B2(native);
                if (collider.friction != collider.builtFriction_) fixture->SetFriction(collider.friction);
                if (collider.bounciness != collider.builtBounciness_) fixture->SetRestitution(collider.bounciness);
                if (collider.density != collider.builtDensity_) fixture->SetDensity(collider.density);
                if (layer != collider.builtLayer_) fixture->Refilter();
            }
            // Has to be worked out before builtDensity_ is overwritten below.
            massChanged = massChanged || collider.density != collider.builtDensity_;
            collider.builtFriction_ = collider.friction;
            collider.builtBounciness_ = collider.bounciness;
            collider.builtDensity_ = collider.density;
            collider.builtLayer_ = layer;
            // Neither SetDensity nor overwriting a shape updates the body's mass, centre or
            // inertia, so this does it.
            if (massChanged && attached) ApplyMass(*attached);
            return;
        }
    }
    // A new host, a sensor flag change or a different piece count: build afresh.
    if (!collider.fixtures_.empty()) {
        b2Body* oldHost = B2(collider.hostBody_);
        std::vector<NativeFixture*> fixtures;
        fixtures.swap(collider.fixtures_);
        for (NativeFixture* fixture : fixtures) oldHost->DestroyFixture(B2(fixture));
        // The body left behind has had its mass recomputed without these shapes. If the rigidbody
        // stays the same, the call at the end covers it.
        if (collider.attached_ && collider.attached_ != attached) ApplyMass(*collider.attached_);
    }
    collider.builtLayer_ = layer;
    // Changed only after the old fixtures are gone: the exits queued by their destruction must
    // still name the old rigidbody.
    collider.attached_ = attached;
    BuildFixtures(collider, host, geometry);
    // Box2D recomputes the mass as fixtures with density are added, so the field's mass is applied
    // once after the last piece.
    if (attached) ApplyMass(*attached);
}

// ---------------------------------------------------------------- joints

void PhysicsWorldImpl::RegisterJoint(Joint2D& joint) {
    if (joint.order_ > 0) return;
    joint.order_ = NextOrder();
    joints_.push_back(&joint);
}

void PhysicsWorldImpl::JointChanged(Joint2D& joint) {
    RegisterJoint(joint);
    // The native joint is built or adjusted in SyncJoint at the next Sync, not here.
    joint.dirty_ = true;
}

void PhysicsWorldImpl::RemoveJoint(Joint2D& joint) {
    // The component stays registered, so a later Sync builds the joint again if it is still
    // wanted.
    if (!joint.native_) return;
    b2Joint* native = B2(joint.native_);
    joint.native_ = nullptr;
    world_->DestroyJoint(native);
}

void PhysicsWorldImpl::UnregisterJoint(Joint2D& joint) {
    RemoveJoint(joint);
    // Joint2D calls this from OnDestroy and again from its destructor; the second call ends here.
    if (joint.order_ <= 0) return;
    joint.order_ = 0;
    EraseValue(joints_, &joint);
}

void PhysicsWorldImpl::SyncJoint(Joint2D& joint) {
    bool wanted = !joint.broken_ && joint.enabled() && joint.gameObject().activeInHierarchy() && !joint.IsDestroying();
    // Null both for a joint that is not wanted and for one whose object has no Rigidbody2D. In
    // either case the native joint goes.
    Rigidbody2D* own = wanted ? joint.GetComponent<Rigidbody2D>() : nullptr;
    if (!own) {
        RemoveJoint(joint);
        return;
    }
    Rigidbody2D* connected = joint.connectedBody.Get();
    // A joint to its own body, or to one that is being destroyed, is tied to the world instead.
    if (connected == own || (connected && connected->IsDestroying())) connected = nullptr;
    auto* hinge = joint.As<HingeJoint2D>();
    auto* distance = hinge ? nullptr : joint.As<DistanceJoint2D>();
    Vec2 anchor = hinge ? hinge->anchor : distance ? distance->anchor : Vec2{};
    Vec2 connectedAnchor = hinge ? hinge->connectedAnchor : distance ? distance->connectedAnchor : Vec2{};
    // Box2D fixes the bodies, the anchors and the collision flag when a joint is created, so a
    // change to one of them means a rebuild. Limits, motor and length can be changed on the live
    // joint further down.
    if (joint.native_ && (joint.builtOwn_ != own || joint.builtConnected_ != connected ||
                          joint.builtEnableCollision_ != joint.enableCollision || joint.builtAnchor_ != anchor ||
                          joint.builtConnectedAnchor_ != connectedAnchor))
        RemoveJoint(joint);
    if (!joint.native_) {
        // If a body cannot be had, the joint stays unbuilt. Sync visits every registered joint, so
        // the next one tries again.
        if (!EnsureBody(*own) || (connected && !EnsureBody(*connected))) return;
        joint.builtOwn_ = own;
        // Set before the build because BuildJoint takes the connected body from here.
        joint.builtConnected_ = connected;
        BuildJoint(joint, *own);
        joint.dirty_ = false;
        return;
    }
    if (hinge) {
        auto* revolute = static_cast<b2RevoluteJoint*>(B2(joint.native_));
        // Setters are called only for values that differ from those applied last, so an unchanged
        // hinge is left undisturbed.
        if (hinge->useLimits != hinge->builtUseLimits_) revolute->EnableLimit(hinge->useLimits);
        if (hinge->limits.min != hinge->builtLimits_.min || hinge->limits.max != hinge->builtLimits_.max)
            revolute->SetLimits(Rad(std::min(hinge->limits.min, hinge->limits.max)),
                                Rad(std::max(hinge->limits.min, hinge->limits.max)));
        if (hinge->useMotor != hinge->builtUseMotor_) revolute->EnableMotor(hinge->useMotor);
        if (hinge->motor.motorSpeed != hinge->builtMotor_.motorSpeed) revolute->SetMotorSpeed(Rad(hinge->motor.motorSpeed));
        if (hinge->motor.maxMotorTorque != hinge->builtMotor_.maxMotorTorque)
            revolute->SetMaxMotorTorque(hinge->motor.maxMotorTorque);
        hinge->builtUseLimits_ = hinge->useLimits;
        hinge->builtLimits_ = hinge->limits;
        hinge->builtUseMotor_ = hinge->useMotor;
        hinge->builtMotor_ = hinge->motor;
    } else if (distance) {
        if (distance->distance != distance->builtDistance_ || distance->maxDistanceOnly != distance->builtMaxDistanceOnly_) {
            auto* rod = static_cast<b2DistanceJoint*>(B2(joint.native_));
            // Box2D does not work with lengths below its slop, so a distance of 0 becomes
            // b2_linearSlop.
            float length = std::max(distance->distance, b2_linearSlop);
            rod->SetLength(length);
            rod->SetMinLength(distance->maxDistanceOnly ? 0.0f : length);
            rod->SetMaxLength(length);
            // The field is recorded as given, not the clamped length; otherwise a distance of 0
            // would look changed at each sync.
            distance->builtDistance_ = distance->distance;
            distance->builtMaxDistanceOnly_ = distance->maxDistanceOnly;
        }
    }
}

// Box2D's body A is the connected body (or the world), B this object's body, so
// the joint's angle and reaction are those of this body relative to the other.
void PhysicsWorldImpl::BuildJoint(Joint2D& joint, Rigidbody2D& own) {
    Rigidbody2D* connected = const_cast<Rigidbody2D*>(joint.builtConnected_);
    b2Body* bodyB = B2(own.native_);
    // The ground body stands at the origin without rotation. For a joint without a connected body
    // the connected anchor is thus a world point, and the two helpers below pass it through
    // unchanged.
    b2Body* bodyA = connected ? B2(connected->native_) : ground_;
    auto worldAnchorOf = [&](Vec2 anchor) { return own.transform().TransformPoint(anchor); };
    auto connectedWorldOf = [&](Vec2 connectedAnchor) {
        return connected ? connected->transform().TransformPoint(connectedAnchor) : connectedAnchor;
    };
    auto connectedLocalOf = [&](Vec2 world) {
        return connected ? connected->transform().InverseTransformPoint(world) : world;
    };
    b2Joint* native = nullptr;
    if (auto* hinge = joint.As<HingeJoint2D>()) {
        Vec2 worldAnchor = worldAnchorOf(hinge->anchor);
        // Puts both anchors on the same world point by overwriting the public field. The result is
        // also stored as the built anchor below, so the next Sync does not take it for a change.
        if (hinge->autoConfigureConnectedAnchor) hinge->connectedAnchor = connectedLocalOf(worldAnchor);
        b2RevoluteJointDef def;
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        // Anchors go from transform space to the world and then into the body's frame, because a
        // transform can be scaled and a Box2D body cannot.
        def.localAnchorA = bodyA->GetLocalPoint(ToB2(connectedWorldOf(hinge->connectedAnchor)));
        def.localAnchorB = bodyB->GetLocalPoint(ToB2(worldAnchor));
        // The pose at build time counts as angle 0, and the limits are measured from it. With this
        // body at 30 degrees and the other at 10, the reference is 20 degrees.
        def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
        def.enableLimit = hinge->useLimits;
        // Box2D needs the lower limit first, so limits entered as 45 and -45 still give the range
        // from -45 to 45.
        def.lowerAngle = Rad(std::min(hinge->limits.min, hinge->limits.max));
        def.upperAngle = Rad(std::max(hinge->limits.min, hinge->limits.max));
        def.enableMotor = hinge->useMotor;
        def.motorSpeed = Rad(hinge->motor.motorSpeed);
        def.maxMotorTorque = hinge->motor.maxMotorTorque;
        def.collideConnected = joint.enableCollision;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&joint);
        native = world_->CreateJoint(&def);
        hinge->builtUseLimits_ = hinge->useLimits;
        hinge->builtLimits_ = hinge->limits;
        hinge->builtUseMotor_ = hinge->useMotor;
        hinge->builtMotor_ = hinge->motor;
        joint.builtAnchor_ = hinge->anchor;
        joint.builtConnectedAnchor_ = hinge->connectedAnchor;
    } else if (auto* rod = joint.As<DistanceJoint2D>()) {
        Vec2 worldAnchor = worldAnchorOf(rod->anchor);
        if (rod->autoConfigureConnectedAnchor) rod->connectedAnchor = connectedLocalOf(worldAnchor);
        Vec2 worldConnected = connectedWorldOf(rod->connectedAnchor);
        // Overwrites the field with the gap between the anchors at build time. This has to come
        // before the length is taken from it.
        if (rod->autoConfigureDistance) rod->distance = Vec2::Distance(worldAnchor, worldConnected);
        float length = std::max(rod->distance, b2_linearSlop);
        b2DistanceJointDef def;
        def.bodyA = bodyA;
        def.bodyB = bodyB;
        def.localAnchorA = bodyA->GetLocalPoint(ToB2(worldConnected));
        def.localAnchorB = bodyB->GetLocalPoint(ToB2(worldAnchor));
        def.length = length;
        def.minLength = rod->maxDistanceOnly ? 0.0f : length;
        def.maxLength = length;
        // Without stiffness there is no spring: equal minimum and maximum lengths make a rigid
        // rod, while a minimum of 0 makes a rope that only limits the distance.
        def.stiffness = 0.0f;
        def.damping = 0.0f;
        def.collideConnected = joint.enableCollision;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&joint);
        native = world_->CreateJoint(&def);
        rod->builtDistance_ = rod->distance;
        rod->builtMaxDistanceOnly_ = rod->maxDistanceOnly;
        joint.builtAnchor_ = rod->anchor;
        joint.builtConnectedAnchor_ = rod->connectedAnchor;
    }
    joint.native_ = Native(native);
    joint.builtEnableCollision_ = joint.enableCollision;
}

void PhysicsWorldImpl::CheckJointBreaks(float dt) {
    // Box2D keeps the impulse of a step and multiplies it by this factor to get a force. A dt of
    // 0.02 gives 50, so an impulse of 0.4 reads as a force of 20. dt must not be 0.
    float inverseDt = 1.0f / dt;
    for (Joint2D* joint : joints_) {
        if (!joint->native_) continue;
        bool forceLimited = joint->breakForce != kInfinity;
        bool torqueLimited = joint->breakTorque != kInfinity;
        if (!forceLimited && !torqueLimited) continue;
        b2Joint* native = B2(joint->native_);
        Vec2 force = FromB2(native->GetReactionForce(inverseDt));
        float torque = native->GetReactionTorque(inverseDt);
        // A limit of 0 or less breaks the joint at the first check, even without load. Each limit
        // counts by itself, and one left at infinity is passed over.
        bool breaks = (forceLimited && (joint->breakForce <= 0.0f || force.Length() > joint->breakForce)) ||
                      (torqueLimited && (joint->breakTorque <= 0.0f || std::fabs(torque) > joint->breakTorque));
        if (!breaks) continue;
        // Stored before the native joint is removed, since Joint2D's reaction getters fall back on
        // these values afterwards.
        joint->lastReactionForce_ = force;
        joint->lastReactionTorque_ = torque;
        // Keeps SyncJoint from building the joint again while the component still exists.
        joint->broken_ = true;
        RemoveJoint(*joint);
        breaks_.push_back(joint);
    }
}

void PhysicsWorldImpl::DeliverBreaks() {
    std::vector<Handle<Joint2D>> broken;
    // Swapped out so that the list being walked cannot change while listeners run.
    broken.swap(breaks_);
    for (const Handle<Joint2D>& handle : broken) {
        Joint2D* joint = handle.Get();
        if (!joint) continue;
        // Listeners are gathered as handles before the first one is called. A listener may add or
        // destroy components, which would upset a loop over the live list.
        std::vector<Handle<Component>> listeners;
        for (const auto& component : joint->gameObject().Components())
            if (dynamic_cast<JointBreakListener2D*>(component.get())) listeners.emplace_back(component.get());
        for (const Handle<Component>& listener : listeners) {
            Component* component = listener.Get();
            Joint2D* stillThere = handle.Get();
            // An earlier listener may have destroyed the joint or this component, or switched the
            // component off.
            if (!component || !stillThere || !component->isActiveAndEnabled()) continue;
            dynamic_cast<JointBreakListener2D*>(component)->OnJointBreak2D(*stillThere);
        }
        // The broken joint's component is destroyed after its listeners have heard of it, unless
        // its destruction has already begun.
        if (Joint2D* stillThere = handle.Get(); stillThere && !stillThere->IsDestroying())
            Runtime::Get().Destroy(stillThere);
    }
}

// ------------------------------------------------------------- effectors

void PhysicsWorldImpl::RegisterEffector(PointEffector2D& effector) {
    // The flag keeps an effector from being listed twice, which would double its force.
    if (effector.registered_) return;
    effector.registered_ = true;
    effectors_.push_back(&effector);
}

void PhysicsWorldImpl::UnregisterEffector(PointEffector2D& effector) {
    if (!effector.registered_) return;
    effector.registered_ = false;
    EraseValue(effectors_, &effector);
}

// ------------------------------------------------------------- filtering

void PhysicsWorldImpl::SetIgnored(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    // Sorted by address, so that (a, b) and (b, a) share one key. IsIgnored sorts in the same way.
    if (a > b) std::swap(a, b);
    auto key = std::pair<const Collider2D*, const Collider2D*>(a, b);
    bool present = ignored_.count(key) > 0;
    if (ignore == present) return;
    // UnregisterCollider returns early for a collider without an order number. Registering both
    // makes sure that the pair is removed when either of them goes.
    RegisterCollider(*a);
    RegisterCollider(*b);
    if (ignore) {
        ignored_.insert(key);
        ++a->ignoredPairs_;
        ++b->ignoredPairs_;
    } else {
        ignored_.erase(key);
        --a->ignoredPairs_;
        --b->ignoredPairs_;
    }
    // A contact between the two belongs to both, so refiltering one side reaches it.
    for (NativeFixture* fixture : a->fixtures_) B2(fixture)->Refilter();
}

bool PhysicsWorldImpl::IsIgnored(const Collider2D* a, const Collider2D* b) const {
    // If either count is 0 there can be no such pair, and the answer needs no lookup in the set.
    if (!a || !b || a->ignoredPairs_ == 0 || b->ignoredPairs_ == 0) return false;
    if (a > b) std::swap(a, b);
    return ignored_.count({a, b}) > 0;
}

void PhysicsWorldImpl::RefilterAll() {
    // Refilter flags existing contacts, and Box2D then puts them through ShouldCollide again
    // during the next step.
    for (Collider2D* collider : colliders_)
        for (NativeFixture* fixture : collider->fixtures_) B2(fixture)->Refilter();
}

bool PhysicsWorldImpl::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const Collider2D* a = ColliderOf(fixtureA);
    const Collider2D* b = ColliderOf(fixtureB);
    if (!a || !b) return true;
    // Uses the layers recorded at the last sync; a layer changed on an object counts once
    // SyncCollider has seen it.
    if (!layers_.Collides(a->builtLayer_, b->builtLayer_)) return false;
    return !IsIgnored(a, b);
}

// ------------------------------------------------------------- contacts

void PhysicsWorldImpl::BeginContact(b2Contact* contact) { QueueContact(contact, true); }
void PhysicsWorldImpl::EndContact(b2Contact* contact) { QueueContact(contact, false); }

// Only records: nothing may change the world inside a Box2D callback.
void PhysicsWorldImpl::QueueContact(b2Contact* contact, bool begin) {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fixtureA);
    Collider2D* b = ColliderOf(fixtureB);
    if (!a || !b) return;
    // One sensor is enough to make the pair a trigger event, even if the other shape is solid.
    bool trigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    ContactEvent event;
    event.kind = trigger ? (begin ? EventKind::TriggerEnter : EventKind::TriggerExit)
                         : (begin ? EventKind::CollisionEnter : EventKind::CollisionExit);
    event.a = a;
    event.b = b;
    // The rigidbodies are taken now because attached_ may be cleared by the time the event is
    // delivered, as when a removed fixture queues its exit.
    event.bodyA = a->attached_;
    event.bodyB = b->attached_;
    // Exits carry no points or speeds, and Box2D computes no contact points for sensors.
    if (begin && !trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // The manifold has room for two points; the count says how many of them are filled.
        int count = contact->GetManifold()->pointCount;
        for (int i = 0; i < count; ++i)
            event.points.push_back({FromB2(manifold.points[i]), FromB2(manifold.normal), manifold.separations[i]});
        // Read inside the callback, before this contact's own impact has been solved, so handlers
        // learn how fast the bodies came together.
        event.velocityA = FromB2(fixtureA->GetBody()->GetLinearVelocity());
        event.velocityB = FromB2(fixtureB->GetBody()->GetLinearVelocity());
    }
    events_.push_back(std::move(event));
}

// A pair that was touching before the step and is touching after it has not started touching:
// Box2D may end a contact in its collision pass and begin it again in the continuous pass of the
// same step (fast "bullet" bodies pressed into others do this every step). Such an end followed by
// a begin of the same two shapes is dropped, so a weapon resting in a body does not strike anew.
void PhysicsWorldImpl::DropReTouches() {
    // Ordered by address, because Box2D may name the same two shapes the other way round when the
    // contact begins again.
    auto pairOf = [](const ContactEvent& e) {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        return a < b ? std::pair(a, b) : std::pair(b, a);
    };
    auto isExit = [](EventKind k) { return k == EventKind::CollisionExit || k == EventKind::TriggerExit; };
    auto enterFor = [](EventKind exit) {
        return exit == EventKind::CollisionExit ? EventKind::CollisionEnter : EventKind::TriggerEnter;
    };
    std::vector<bool> dropped(events_.size(), false);
    for (size_t i = 0; i < events_.size(); ++i) {
        if (dropped[i] || !isExit(events_[i].kind)) continue;
        for (size_t j = i + 1; j < events_.size(); ++j) {
            // Only the pair's next event is compared. Exit, enter, exit thus loses its first two
            // and keeps the last exit, while an exit followed by an enter of the other kind keeps
            // both.
            if (dropped[j] || pairOf(events_[j]) != pairOf(events_[i])) continue;
            if (events_[j].kind == enterFor(events_[i].kind)) dropped[i] = dropped[j] = true;
            break;
        }
    }
    // Moves the kept events forward in place, so their order does not change.
    size_t kept = 0;
    for (size_t i = 0; i < events_.size(); ++i) {
        if (dropped[i]) continue;
        if (kept != i) events_[kept] = std::move(events_[i]);
        ++kept;
    }
    events_.resize(kept);
}

void PhysicsWorldImpl::Deliver() {
    // Has to run before the first handler is called, as an exit that has been delivered cannot be
    // taken back.
    DropReTouches();
    // Handlers may queue more (a disabled shape's exits); they are delivered in this pass.
    for (size_t i = 0; i < events_.size(); ++i) {
        // A copy, because a handler may add to events_ and so move the storage under a reference.
        ContactEvent event = events_[i];
        DeliverOne(event, true);
        DeliverOne(event, false);
    }
    events_.clear();
}

// Unity's rule: the shape's object hears it, and so does its body's object.
void PhysicsWorldImpl::DeliverOne(const ContactEvent& event, bool toA) {
    Collider2D* own = toA ? event.a.Get() : event.b.Get();
    Collider2D* other = toA ? event.b.Get() : event.a.Get();
    // If either collider has been destroyed since the event was queued, neither side hears of it.
    if (!own || !other) return;
    const Handle<Rigidbody2D>& ownBody = toA ? event.bodyA : event.bodyB;
    const Handle<Rigidbody2D>& otherBody = toA ? event.bodyB : event.bodyA;

    // Collected as handles before the first call, since handlers may add or destroy components on
    // these objects.
    std::vector<Handle<Component>> receivers;
    auto addObject = [&](const GameObject& object) {
        for (const auto& component : object.Components()) receivers.emplace_back(component.get());
    };
    addObject(own->gameObject());
    // When collider and body share one object, that object is added once and hears the event once.
    if (Rigidbody2D* body = ownBody.Get(); body && &body->gameObject() != &own->gameObject())
        addObject(body->gameObject());

    Collision2D collision;
    bool isCollision = event.kind == EventKind::CollisionEnter || event.kind == EventKind::CollisionExit;
    if (isCollision) {
        collision.collider_ = other;
        collision.otherCollider_ = own;
        collision.rigidbody_ = otherBody;
        collision.otherRigidbody_ = ownBody;
        // Box2D's normal points from A to B, and each side is given the one that points towards
        // itself: a normal of (0, 1) reaches A as (0, -1) and B unchanged.
        for (const ContactPoint2D& point : event.points)
            collision.contacts_.push_back({point.point, toA ? -point.normal : point.normal, point.separation});
        // The other's velocity minus the receiver's own. A receiver moving at (3, 0) into a
        // resting body gets (-3, 0).
        collision.relativeVelocity_ = toA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
    }
    for (const Handle<Component>& handle : receivers) {
        Component* component = handle.Get();
        // Checked right before each call, as an earlier handler may have destroyed or disabled
        // this component.
        if (!component || !component->isActiveAndEnabled()) continue;
        switch (event.kind) {
            case EventKind::CollisionEnter: component->OnCollisionEnter2D(collision); break;
            case EventKind::CollisionExit: component->OnCollisionExit2D(collision); break;
            case EventKind::TriggerEnter:
                // Looked up again for each receiver, because a handler called just before may have
                // destroyed the other collider.
                if (Collider2D* live = toA ? event.b.Get() : event.a.Get()) component->OnTriggerEnter2D(*live);
                break;
            case EventKind::TriggerExit:
                if (Collider2D* live = toA ? event.b.Get() : event.a.Get()) component->OnTriggerExit2D(*live);
                break;
        }
    }
}

// ------------------------------------------------------------- goodbyes

void PhysicsWorldImpl::SayGoodbye(b2Joint* native) {
    auto* joint = reinterpret_cast<Joint2D*>(native->GetUserData().pointer);
    // Box2D calls this when a joint dies along with one of its bodies. A component that already
    // holds another joint, or none, is left alone.
    if (!joint || joint->native_ != Native(native)) return;
    joint->native_ = nullptr;
    joint->dirty_ = true;
}

void PhysicsWorldImpl::SayGoodbye(b2Fixture* native) {
    Collider2D* collider = ColliderOf(native);
    if (!collider) return;
    auto& fixtures = collider->fixtures_;
    // Box2D reports each fixture that dies with its body. A handle that RemoveFixtures or
    // DestroyOwnStaticBody has already dropped is not found, and the collider stays as it is.
    auto it = std::find(fixtures.begin(), fixtures.end(), Native(native));
    if (it == fixtures.end()) return;
    fixtures.erase(it);
    // A collider of several pieces gets one call per piece and is queued again after the last. The
    // body's contacts have ended by then, so clearing attached_ no longer affects their exit
    // events.
    if (fixtures.empty()) {
        collider->hostBody_ = nullptr;
        collider->attached_ = nullptr;
        collider->builtGeometry_.clear();
        ColliderChanged(*collider);  // finds its new host at the next sync
    }
}

}  // namespace engine
