/*
 * Puts a component in front of a Box2D body that is created on demand through the physics world.
 * Reads and writes of the body go through Live, which first makes sure it exists and brings its
 * settings up to date. Without a body, writes to it are dropped and reads fall back to zero or to
 * the transform. Angles are degrees on this side and radians in Box2D. SetPosition and SetRotation
 * act at once, while MovePosition and MoveRotation just leave a target behind.
 */
#include "engine/physics/Rigidbody2D.h"

#include "PhysicsWorldImpl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_detail;

namespace {

PhysicsWorldImpl& World() { return PhysicsWorld::Get().impl(); }

const bool kEnums = [] {
    RegisterEnum<BodyType>("BodyType", {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}});
    // The values are bit flags: 1 and 2 hold the axes, 4 the rotation, and the others are sums, so
    // FreezePositionYAndRotation is 2 + 4 = 6.
    RegisterEnum<RigidbodyConstraints2D>("RigidbodyConstraints2D",
                                         {{"None", 0},
                                          {"FreezePositionX", 1},
                                          {"FreezePositionY", 2},
                                          {"FreezePosition", 3},
                                          {"FreezeRotation", 4},
                                          {"FreezePositionXAndRotation", 5},
                                          {"FreezePositionYAndRotation", 6},
                                          {"FreezeAll", 7}});
    return true;
}();

const ComponentRegistration<Rigidbody2D> kRigidbody2D("Rigidbody2D", [](auto& f) {
    f.Field("bodyType", &Rigidbody2D::bodyType)
        .Field("mass", &Rigidbody2D::mass)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("drag", &Rigidbody2D::drag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("constraints", &Rigidbody2D::constraints)
        .Field("simulated", &Rigidbody2D::simulated)
        .Field("bullet", &Rigidbody2D::bullet);
});

float Rad(float degrees) { return degrees * Mathf::Deg2Rad; }
float Deg(float radians) { return radians * Mathf::Rad2Deg; }

// The backend body with the fields applied, created on first use.
b2Body* Live(const Rigidbody2D& constBody) {
    // The cast lets const getters such as velocity() create or refresh the body, so even a read
    // can change backend state.
    auto& body = const_cast<Rigidbody2D&>(constBody);
    b2Body* native = World().EnsureBody(body);
    if (native) World().ApplyBodySettings(body);
    return native;
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;

// The backend body must not outlive this object. OnDestroy may have released it already, so this
// can be the second call.
Rigidbody2D::~Rigidbody2D() { World().DestroyBody(*this); }

void Rigidbody2D::Awake() { World().EnsureBody(*this); }

void Rigidbody2D::OnHierarchyActiveChanged(bool active) {
    // The body has to exist before its activity change is reported, but an object on its way out
    // must not get a fresh one.
    if (active && !IsDestroying()) World().EnsureBody(*this);
    World().BodyActivityChanged(*this);
}

void Rigidbody2D::OnTransformChanged() {
    // Poses written by the physics world itself must not count as a move made by game code, or the
    // simulation's own results would be marked as outside changes.
    if (!World().writingPoses()) poseDirty_ = true;
}

void Rigidbody2D::OnDestroy() { World().DestroyBody(*this); }

Vec2 Rigidbody2D::velocity() const {
    b2Body* body = Live(*this);
    return body ? FromB2(body->GetLinearVelocity()) : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (b2Body* body = Live(*this)) body->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    b2Body* body = Live(*this);
    return body ? Deg(body->GetAngularVelocity()) : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // A frozen rotation stays frozen whatever code asks (Box2D would still integrate it).
    if (HasConstraint(RigidbodyConstraints2D::FreezeRotation)) return;
    if (b2Body* body = Live(*this)) body->SetAngularVelocity(Rad(degreesPerSecond));
}

Vec2 Rigidbody2D::position() const {
    b2Body* body = Live(*this);
    return body ? FromB2(body->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    b2Body* body = Live(*this);
    return body ? Deg(body->GetAngle()) : transform().rotation();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    b2Body* body = Live(*this);
    return body ? FromB2(body->GetWorldCenter()) : position();
}

void Rigidbody2D::SetPosition(Vec2 target) {
    b2Body* body = Live(*this);
    if (!body) return;
    // A teleport: the angle is passed back unchanged and the velocity stays as it was. A waiting
    // MovePosition target is dropped below, since it belongs to the place the body has just left,
    // and the transform is written last so that it receives the new pose.
    body->SetTransform(ToB2(target), body->GetAngle());
    frozenPosition_ = target;
    hasMovePosition_ = false;
    World().WriteTransform(*this);
}

void Rigidbody2D::SetRotation(float degrees) {
    b2Body* body = Live(*this);
    if (!body) return;
    body->SetTransform(body->GetPosition(), Rad(degrees));
    hasMoveRotation_ = false;
    World().WriteTransform(*this);
}

// Touches no body. A second call before the target is used replaces the first, and SetPosition
// cancels it.
void Rigidbody2D::MovePosition(Vec2 target) {
    hasMovePosition_ = true;
    moveTarget_ = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasMoveRotation_ = true;
    moveRotationTarget_ = degrees;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* body = Live(*this);
    if (!body) return;
    // An impulse changes the velocity at once by impulse / mass: 6 on a dynamic body of mass 2
    // adds 3. A force works over the step instead, so 6 during 0.02 s adds 0.06. The last argument
    // wakes a sleeping body, which would otherwise ignore the push.
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(Vec2 force, ForceMode2D mode) {
    b2Body* body = Live(*this);
    if (!body) return;
    // GetWorldVector turns the force without moving it: on a body rotated by 90 degrees, (1, 0)
    // becomes (0, 1).
    AddForce(FromB2(body->GetWorldVector(ToB2(force))), mode);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    b2Body* body = Live(*this);
    if (!body) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* body = Live(*this);
    if (!body) return;
    if (HasConstraint(RigidbodyConstraints2D::FreezeRotation)) return;
    if (mode == ForceMode2D::Impulse)
        body->ApplyAngularImpulse(torque, true);
    else
        body->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    b2Body* body = Live(*this);
    return body ? FromB2(body->GetLinearVelocityFromWorldPoint(ToB2(worldPoint))) : Vec2{};
}

Vec2 Rigidbody2D::GetRelativePointVelocity(Vec2 localPoint) const {
    b2Body* body = Live(*this);
    // The point is in the body's own frame, but the velocity comes back along world axes.
    return body ? FromB2(body->GetLinearVelocityFromLocalPoint(ToB2(localPoint))) : Vec2{};
}

bool Rigidbody2D::IsSleeping() const {
    b2Body* body = Live(*this);
    // A missing body counts as asleep.
    return !body || !body->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (b2Body* body = Live(*this)) body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (b2Body* body = Live(*this)) body->SetAwake(false);
}

void Rigidbody2D::SetSleepingAllowed(bool allowed) {
    // Stored before the body is asked for, so the choice is kept even when there is none.
    sleepingAllowed_ = allowed;
    if (b2Body* body = Live(*this)) body->SetSleepingAllowed(allowed);
}

bool Rigidbody2D::IsInWorld() const {
    b2Body* body = Live(*this);
    return body && body->IsEnabled();
}

}  // namespace engine
