/*
 * Tests hinges, distance joints and a radial force field by building small rigs, stepping them and
 * comparing positions, angles and reactions with values worked out by hand. Joint settings are
 * changed between steps as well as before the first one, so the tests also require that a live
 * joint picks up new values. Gravity is switched off where it would hide the effect under test.
 */
#include <algorithm>

#include "PhysicsTestScene.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"

using namespace engine;

class Joint2DTest : public PhysicsTest {
protected:
    // A 1 kg ball hanging from a static anchor by a hinge one unit above it.
    HingeJoint2D* Pendulum(Rigidbody2D*& anchor, Rigidbody2D*& bob) {
        // The hinge's anchor is local to the bob: (0, 4) + (0, 1) = (0, 5), the centre of the
        // static ball. The rig thus starts at rest, with no error for the joint to correct.
        anchor = Ball("Anchor", {0, 5}, 0.1f);
        anchor->bodyType = BodyType::Static;
        bob = Ball("Bob", {0, 4}, 0.1f);
        auto* hinge = bob->gameObject().AddComponent<HingeJoint2D>();
        hinge->connectedBody = anchor;
        hinge->anchor = {0, 1};
        return hinge;
    }
};

// Has to sit on the joint's own object, as the break test attaches it.
class BreakListener : public Component, public JointBreakListener2D {
public:
    int breaks = 0;
    void OnJointBreak2D(Joint2D&) override { ++breaks; }
};

TEST_F(Joint2DTest, HingeHoldsAndReportsTheWeightAsReaction) {
    Rigidbody2D *anchor, *bob;
    HingeJoint2D* hinge = Pendulum(anchor, bob);
    Steps(50);
    EXPECT_NEAR(bob->position().y, 4.0f, 0.01f);
    // At rest the hinge carries the bob's whole weight: 1 kg * 9.81 = 9.81.
    EXPECT_NEAR(hinge->reactionForce().Length(), 9.81f, 0.05f);
}

struct BreakCase {
    const char* name;
    float breakForce;
    float breakTorque;
    bool breaks;
};

TEST_F(Joint2DTest, BreaksWhenTheReactionExceedsItsLimit) {
    // The load is about 9.81, so a limit of 5 breaks and 20 holds. A limit of 0 must break at once
    // rather than mean "no limit"; kInfinity stands for that.
    const BreakCase cases[] = {
        {"weight above break force", 5.0f, kInfinity, true},
        {"weight below break force", 20.0f, kInfinity, false},
        {"break force 0", 0.0f, kInfinity, true},
        {"break torque 0", kInfinity, 0.0f, true},
    };
    for (const BreakCase& c : cases) {
        // Each case needs a fresh world, since the previous one leaves its bodies behind.
        SetUp();
        Rigidbody2D *anchor, *bob;
        HingeJoint2D* hinge = Pendulum(anchor, bob);
        auto* listener = bob->gameObject().AddComponent<BreakListener>();
        Steps(2);  // settle under the unbreakable default
        // The raw pointer is good only until the frame end destroys a broken joint; after that the
        // handle alone may be asked.
        Handle<HingeJoint2D> handle(hinge);
        hinge->breakForce = c.breakForce;
        hinge->breakTorque = c.breakTorque;
        Steps(1);
        EXPECT_EQ(listener->breaks, c.breaks ? 1 : 0) << c.name;
        EXPECT_EQ(hinge->broken(), c.breaks) << c.name;
        Runtime::Get().Frame(0.0);  // frame end: the broken joint is destroyed
        EXPECT_EQ(handle.Get() == nullptr, c.breaks) << c.name;
        Steps(25);
        // Once free, the bob falls about 1.2 units in 25 steps, from 4 to roughly 2.8; a held one
        // stays near 4.
        EXPECT_EQ(bob->position().y < 3.5f, c.breaks) << c.name;
    }
}

TEST_F(Joint2DTest, LimitsMotorAndConnectedBodyChangeAtRunTime) {
    Physics2D::SetGravity({0, 0});
    // A limb: a rod pinned at its top end, as a thigh hangs from the torso.
    Rigidbody2D* anchor = Ball("Torso", {0, 5}, 0.1f);
    anchor->bodyType = BodyType::Static;
    GameObject* limb = Object("Thigh", {0, 4.5f});
    limb->AddComponent<BoxCollider2D>()->size = {0.2f, 1.0f};
    Rigidbody2D* bob = limb->AddComponent<Rigidbody2D>();
    auto* hinge = limb->AddComponent<HingeJoint2D>();
    hinge->connectedBody = anchor;
    // The rod is 1 long and centred at 4.5, so its top end is at 5, on the torso's centre.
    hinge->anchor = {0, 0.5f};
    hinge->useMotor = true;
    hinge->motor = {90.0f, 1000.0f};
    hinge->useLimits = true;
    hinge->limits = {-10.0f, 30.0f};
    Steps(50);
    // The motor keeps pushing, so the angle settles against the upper limit: 30 here, 60 once that
    // limit is raised, and further when limits are off.
    EXPECT_NEAR(hinge->jointAngle(), 30.0f, 1.0f);
    hinge->limits = {-10.0f, 60.0f};
    Steps(50);
    EXPECT_NEAR(hinge->jointAngle(), 60.0f, 1.0f);
    hinge->useLimits = false;
    Steps(25);
    EXPECT_GT(hinge->jointAngle(), 70.0f);

    // Re-hung on another body: the weapon moves from one hand to the other.
    Rigidbody2D* other = Ball("OtherHand", {10, 5}, 0.1f);
    other->bodyType = BodyType::Static;
    hinge->useMotor = false;
    // The limb is placed upright under the new hand before the joint is switched, so its anchor at
    // 4.5 + 0.5 = 5 already meets the hand's centre.
    bob->SetPosition({10, 4.5f});
    bob->SetRotation(0.0f);
    hinge->connectedBody = other;
    // With gravity back, a hinge that did not hold the limb would let it drop far below 4.5.
    Physics2D::SetGravity({0, -9.81f});
    Steps(50);
    EXPECT_NEAR(Vec2::Distance(bob->position(), {10, 4.5f}), 0.0f, 0.05f);
}

TEST_F(Joint2DTest, DistanceJointRodAndRope) {
    Rigidbody2D* anchor = Ball("Hook", {0, 5}, 0.1f);
    anchor->bodyType = BodyType::Static;
    Rigidbody2D* load = Ball("Load", {2, 5}, 0.1f);
    auto* rope = load->gameObject().AddComponent<DistanceJoint2D>();
    rope->connectedBody = anchor;
    // The joint now limits only the greatest distance. The length is left unset, so it comes from
    // the starting gap of 2.
    rope->maxDistanceOnly = true;
    float lowest = 5.0f;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // Checked after every step, because a stretch in mid-swing would not show in the final
        // position.
        EXPECT_LT(Vec2::Distance(load->position(), anchor->position()), 2.01f);
        lowest = std::min(lowest, load->position().y);
    }
    EXPECT_FLOAT_EQ(rope->distance, 2.0f);  // taken from the set-up
    EXPECT_NEAR(lowest, 3.0f, 0.02f);       // swung through the bottom at the rope's length
    // Only 1 unit from the hook on a rope of 2, so the load falls freely for 10 steps, about 0.2
    // units.
    load->SetPosition({0, 4});
    load->SetVelocity({});
    Steps(10);
    EXPECT_LT(load->position().y, 3.9f);  // slack: a rope does not push
    // A rod holds its length both ways.
    rope->maxDistanceOnly = false;
    rope->distance = 1.0f;
    load->SetPosition({0, 4});
    load->SetVelocity({});
    Steps(20);
    EXPECT_NEAR(load->position().y, 4.0f, 0.02f);
}

TEST_F(Joint2DTest, RadialFieldPushesBodiesInsideAwayFromItsCentre) {
    Physics2D::SetGravity({0, 0});
    GameObject* blast = Object("Knockback", {0, 0});
    auto* circle = blast->AddComponent<CircleCollider2D>();
    circle->isTrigger = true;
    circle->radius = 2.0f;
    auto* field = blast->AddComponent<PointEffector2D>();
    field->forceMagnitude = 100.0f;
    Rigidbody2D* inside = Ball("Inside", {1, 0}, 0.2f);
    // The ball's nearest edge is 3 - 0.2 = 2.8 from the centre, outside the radius of 2, so its
    // velocity must stay exactly zero until the circle grows to 4.
    Rigidbody2D* outside = Ball("Outside", {0, -3}, 0.2f);
    Steps(1);
    EXPECT_GT(inside->velocity().x, 1.0f);
    EXPECT_NEAR(inside->velocity().y, 0.0f, 1e-4f);
    EXPECT_EQ(outside->velocity().Length(), 0.0f);
    circle->radius = 4.0f;  // the weapons widen the field
    Steps(1);
    EXPECT_LT(outside->velocity().y, 0.0f);
}
