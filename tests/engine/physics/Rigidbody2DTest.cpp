#include "PhysicsTestScene.h"

#include <algorithm>

#include "engine/physics/HingeJoint2D.h"

using namespace engine;

using Rigidbody2DTest = PhysicsTest;

TEST_F(Rigidbody2DTest, TwoMovesInOneStepMakeOneMoveThatArrivesAtTheStepEnd) {
    Physics2D::SetGravity({0, 0});
    struct Case {
        BodyType type;
        float tolerance;  // a dynamic body arrives through the solver, a kinematic one exactly
    };
    for (const Case& c : {Case{BodyType::Kinematic, 0.0f}, Case{BodyType::Dynamic, 1e-4f}}) {
        SCOPED_TRACE(c.type == BodyType::Kinematic ? "kinematic" : "dynamic");
        Runtime::Reset();
        PhysicsWorld::Install();
        Physics2D::SetGravity({0, 0});
        Rigidbody2D* body = Ball("Blade", {0, 0});
        body->bodyType = c.type;
        body->MovePosition({5, 0});
        body->MovePosition({1, 0.5f});  // the last request of the step wins
        body->MoveRotation(10.0f);
        body->MoveRotation(30.0f);
        Steps(1);
        EXPECT_NEAR(body->position().x, 1.0f, c.tolerance);
        EXPECT_NEAR(body->position().y, 0.5f, c.tolerance);
        EXPECT_NEAR(body->rotation(), 30.0f, 1e-3f);
        EXPECT_NEAR(body->transform().position().x, 1.0f, c.tolerance);
        // A move is for one step only: the body stays where it arrived.
        Steps(3);
        EXPECT_NEAR(body->position().x, 1.0f, c.tolerance);
        EXPECT_NEAR(body->position().y, 0.5f, c.tolerance);
    }
}

// A scripted move of a dynamic body used to put it at the target whatever was in
// the way, so a steered fighter walked through walls and dragged its limbs off.
TEST_F(Rigidbody2DTest, AMovedDynamicBodyIsStoppedByAWallAndKeepsItsOwnVelocity) {
    Physics2D::SetGravity({0, 0});
    GameObject* wall = Object("Wall", {2, 0});
    wall->AddComponent<BoxCollider2D>()->size = {0.2f, 4.0f};
    Rigidbody2D* body = Ball("Torso", {0, 0});
    body->SetVelocity({0.0f, -1.0f});
    for (int i = 0; i < 30; ++i) {
        body->MovePosition(body->position() + Vec2{0.2f, 0.0f});
        Steps(1);
        EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f) << "step " << i;
        EXPECT_NEAR(body->velocity().y, -1.0f, 1e-4f) << "step " << i;
    }
    EXPECT_GT(body->position().x, 1.3f);                  // it did travel up to the wall
    EXPECT_LT(body->position().x, 2.0f - 0.1f - 0.5f + 0.02f);  // and no further
}

TEST_F(Rigidbody2DTest, AMovedDynamicBodyDragsItsJointedPartnerAndTheHingeHolds) {
    Physics2D::SetGravity({0, -9.81f});
    Rigidbody2D* head = Ball("Head", {0, 1}, 0.25f);
    Rigidbody2D* torso = Ball("Torso", {0, 0}, 0.25f);
    head->mass = 1.0f;
    torso->mass = 3.0f;
    auto* neck = head->gameObject().AddComponent<HingeJoint2D>();
    neck->connectedBody = torso;
    neck->anchor = {0, -0.5f};
    Steps(1);
    float worst = 0.0f;
    for (int i = 0; i < 50; ++i) {
        head->MovePosition(head->position() + Vec2{0.1f, 0.1f});
        Steps(1);
        worst = std::max(worst, neck->anchorSeparation());
    }
    EXPECT_LT(worst, 0.05f);
    EXPECT_GT(torso->position().x, 2.0f);  // the partner came along
    EXPECT_LT(head->position().x, 5.0f);   // and held the head back a little
}

TEST_F(Rigidbody2DTest, AMovingBodyPushesWhatIsInItsWay) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* hammer = Ball("Hammer", {0, 0});
    hammer->bodyType = BodyType::Kinematic;
    Rigidbody2D* target = Ball("Target", {1.2f, 0});
    for (int i = 1; i <= 10; ++i) {
        hammer->MovePosition({0.1f * static_cast<float>(i), 0});
        Steps(1);
    }
    EXPECT_GT(target->position().x, 1.5f);
}

TEST_F(Rigidbody2DTest, FreezesAddAndRemoveOneAtATime) {
    Rigidbody2D* body = Ball("Part", {0, 5});
    body->AddConstraint(RigidbodyConstraints2D::FreezePositionY);
    body->AddConstraint(RigidbodyConstraints2D::FreezeRotation);
    EXPECT_TRUE(body->HasConstraint(RigidbodyConstraints2D::FreezePositionY));
    body->SetVelocity({2, 3});
    body->SetAngularVelocity(90);
    Steps(10);
    EXPECT_FLOAT_EQ(body->position().y, 5.0f);  // no fall, no climb
    EXPECT_GT(body->position().x, 0.3f);         // x still free
    EXPECT_FLOAT_EQ(body->rotation(), 0.0f);

    // Unfreezing the rotation keeps the position freeze.
    body->RemoveConstraint(RigidbodyConstraints2D::FreezeRotation);
    EXPECT_EQ(body->constraints, RigidbodyConstraints2D::FreezePositionY);
    body->SetAngularVelocity(90);
    Steps(5);
    EXPECT_GT(body->rotation(), 1.0f);
    EXPECT_FLOAT_EQ(body->position().y, 5.0f);

    body->RemoveConstraint(RigidbodyConstraints2D::FreezePositionY);
    Steps(5);
    EXPECT_LT(body->position().y, 5.0f);
}

TEST_F(Rigidbody2DTest, BodyTypeSwitchesAtRunTime) {
    // The arena holds a fighter's head static until the match starts.
    Rigidbody2D* head = Ball("Head", {0, 5});
    head->bodyType = BodyType::Static;
    Steps(20);
    EXPECT_FLOAT_EQ(head->position().y, 5.0f);
    head->bodyType = BodyType::Dynamic;
    head->mass = 2.0f;
    Steps(30);
    EXPECT_LT(head->position().y, 4.0f);
    head->bodyType = BodyType::Kinematic;
    head->SetVelocity({0, 1});
    float before = head->position().y;
    Steps(10);
    EXPECT_NEAR(head->position().y, before + 0.2f, 1e-4f);  // no gravity on a kinematic body
}

TEST_F(Rigidbody2DTest, ForcesImpulsesAndTorques) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* body = Ball("Bullet", {0, 0});
    body->mass = 2.0f;
    body->transform().SetRotation(90.0f);
    body->AddForce({4, 0}, ForceMode2D::Impulse);  // 4 / 2 = 2 units per second
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-5f);
    body->SetVelocity({});
    Steps(1);  // the rotation reaches the body
    body->AddRelativeForce({0, 2}, ForceMode2D::Impulse);  // along its own up, which points left
    EXPECT_NEAR(body->velocity().x, -1.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
    body->AddTorque(1.0f, ForceMode2D::Impulse);
    EXPECT_GT(body->angularVelocity(), 0.0f);
    body->SetAngularVelocity(0);
    body->AddForceAtPosition({0, 1}, body->position() + Vec2(1, 0), ForceMode2D::Impulse);
    EXPECT_GT(body->angularVelocity(), 0.0f);  // pushed up on its right side: turns counter-clockwise
}

TEST_F(Rigidbody2DTest, MovingOrScalingTheObjectMovesTheBodyAndScalesItsShape) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* body = Ball("Fighter", {0, 0}, 0.5f);
    Steps(1);
    body->transform().SetPosition({3, 4, 0});
    body->transform().SetLocalScale({1.3f, 1.3f, 1.0f});
    Steps(1);
    EXPECT_FLOAT_EQ(body->position().x, 3.0f);
    EXPECT_FLOAT_EQ(body->position().y, 4.0f);
    auto* circle = body->GetComponent<CircleCollider2D>();
    EXPECT_TRUE(circle->OverlapPoint({3.6f, 4.0f}));   // 0.5 * 1.3 = 0.65
    EXPECT_FALSE(circle->OverlapPoint({3.7f, 4.0f}));
}

TEST_F(Rigidbody2DTest, InactiveObjectTakesItsBodyOutOfTheWorld) {
    Rigidbody2D* body = Ball("Pickup", {0, 5});
    Steps(1);
    body->gameObject().SetActive(false);
    EXPECT_FALSE(body->IsInWorld());
    float y = body->position().y;
    Steps(10);
    EXPECT_FLOAT_EQ(body->position().y, y);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, y}, 0.1f).empty());
    body->gameObject().SetActive(true);
    Steps(10);
    EXPECT_LT(body->position().y, y);
}

TEST_F(Rigidbody2DTest, ChildShapeWithoutBodyJoinsTheParentBody) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* body = Ball("Sword", {0, 0}, 0.2f);
    GameObject* blade = CreateGameObject("Blade", &body->transform());
    blade->transform().SetLocalPosition({0, 2, 0});
    auto* box = blade->AddComponent<BoxCollider2D>();
    box->size = {0.2f, 1.0f};
    Steps(1);
    EXPECT_EQ(box->attachedRigidbody(), body);
    body->MoveRotation(45.0f);  // turns about the body's origin, not its centre of mass
    Steps(1);
    // The blade turned with the body and its object follows the body's pose.
    EXPECT_NEAR(blade->transform().position().x, -1.414f, 0.01f);
    EXPECT_NEAR(blade->transform().position().y, 1.414f, 0.01f);
    EXPECT_TRUE(box->OverlapPoint({-1.414f, 1.414f}));
    EXPECT_FALSE(box->OverlapPoint({0.0f, 2.0f}));
}
