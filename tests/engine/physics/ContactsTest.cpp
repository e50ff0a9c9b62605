/*
 * Checks which contact events reach which objects for solid hits, trigger overlaps, ignored pairs,
 * and shapes or objects switched off in the middle of a contact. The tests build small scenes from
 * the fixture's helpers, advance fixed steps and then read either the entries logged by
 * ContactRecorder components or the ball's height. A recorder logs only what is delivered to it,
 * so it has to be attached before the steps that cause the contact. Events are counted by exact
 * name, so a repeated event fails a test just as a lost one does.
 */
#include <gmock/gmock.h>

#include "PhysicsTestScene.h"
#include "engine/core/GameObject.h"

using namespace engine;

class ContactsTest : public PhysicsTest {
protected:
    // A ball resting on the ground, with recorders on both.
    void RestBallOnGround() {
        // The ground's top is at 0 + 1/2 = 0.5, so a ball of radius 0.5 placed at y = 1.0 starts
        // exactly touching it and needs no fall first.
        ground = Ground({0, 0}, {20, 1});
        groundLog = ground->gameObject().AddComponent<ContactRecorder>();
        ball = Ball("Ball", {0, 1.0f});
        ballLog = ball->gameObject().AddComponent<ContactRecorder>();
        Steps(10);
        // A failed ASSERT in a helper leaves only the helper; the calling test would still run on.
        ASSERT_EQ(ballLog->Count("CollisionEnter"), 1);
    }
    // These stay null until RestBallOnGround runs, so a test must call it before using them.
    BoxCollider2D* ground = nullptr;
    Rigidbody2D* ball = nullptr;
    ContactRecorder* groundLog = nullptr;
    ContactRecorder* ballLog = nullptr;
};

TEST_F(ContactsTest, KnownCollisionReportsPointsNormalAndRelativeVelocity) {
    // Without gravity the balls stay on the x axis. The gap is 4 - 2 * 0.5 = 3 units and closes at
    // 10 units per second, so they meet after about 0.3 s, well inside the 30 steps.
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* left = Ball("Left", {-2, 0});
    Rigidbody2D* right = Ball("Right", {2, 0});
    auto* leftLog = left->gameObject().AddComponent<ContactRecorder>();
    auto* rightLog = right->gameObject().AddComponent<ContactRecorder>();
    left->SetVelocity({5, 0});
    right->SetVelocity({-5, 0});
    Steps(30);
    ASSERT_GE(leftLog->log.size(), 1u);
    const auto& hit = leftLog->log[0];
    EXPECT_EQ(hit.what, "CollisionEnter");
    EXPECT_EQ(hit.other, "Right");
    ASSERT_EQ(hit.points.size(), 1u);
    EXPECT_NEAR(hit.points[0].point.x, 0.0f, 0.05f);
    EXPECT_NEAR(hit.points[0].point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.points[0].normal.x, -1.0f, 1e-4f);  // pushes the left ball back left
    EXPECT_NEAR(hit.relativeVelocity.x, -10.0f, 1e-3f);  // the other's velocity minus its own, before the hit
    EXPECT_NEAR(hit.relativeVelocity.y, 0.0f, 1e-4f);
    // The right ball sees the same hit mirrored: the normal changes sign, and the relative
    // velocity is 5 - (-5) = 10.
    const auto& seen = rightLog->log[0];
    EXPECT_EQ(seen.other, "Left");
    EXPECT_NEAR(seen.points[0].normal.x, 1.0f, 1e-4f);
    EXPECT_NEAR(seen.relativeVelocity.x, 10.0f, 1e-3f);
}

TEST_F(ContactsTest, DisablingAShapeMidContactDeliversTheExitOnce) {
    RestBallOnGround();
    // Only the shape goes; the body stays dynamic in the world, which is why it can fall through
    // the ground afterwards.
    ball->GetComponent<CircleCollider2D>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(ballLog->Count("CollisionExit"), 1);
    EXPECT_EQ(groundLog->Count("CollisionExit"), 1);
    Steps(30);  // falls through the ground without further events
    // One enter and one exit. A larger log would mean that the disabled shape still made contacts
    // on its way down.
    EXPECT_EQ(groundLog->log.size(), 2u);
    EXPECT_LT(ball->position().y, 0.0f);
}

TEST_F(ContactsTest, DeactivatingTheObjectMidContactDeliversTheExitToTheOtherSide) {
    RestBallOnGround();
    ball->gameObject().SetActive(false);
    Steps(1);
    EXPECT_EQ(groundLog->Count("CollisionExit"), 1);
    EXPECT_EQ(ballLog->Count("CollisionExit"), 0);  // an inactive object hears nothing
    ball->gameObject().SetActive(true);
    Steps(3);
    // The ball comes back where it was, still touching the ground, and this counts as a new
    // contact: one enter from the set-up plus one now.
    EXPECT_EQ(groundLog->Count("CollisionEnter"), 2);
    EXPECT_EQ(ballLog->Count("CollisionEnter"), 2);
}

// A handler that switches its own shape off: the exit it causes still pairs with the enter.
class DisableOnHit : public Component {
public:
    // From the handler's side otherCollider() is its own shape, while collider() is the one it
    // met, whose name ContactRecorder logs.
    void OnCollisionEnter2D(Collision2D& c) override { c.otherCollider()->SetEnabled(false); }
};

TEST_F(ContactsTest, HandlerMayDisableTheShapeItWasHitWith) {
    Ground();
    // The ball starts 1.2 - 0.5 - 0.5 = 0.2 above contact and lands after about 0.2 s, so 20 steps
    // cover both the hit and the exit that follows.
    Rigidbody2D* bomb = Ball("Bomb", {0, 1.2f});
    bomb->gameObject().AddComponent<DisableOnHit>();
    auto* log = bomb->gameObject().AddComponent<ContactRecorder>();
    Steps(20);
    EXPECT_EQ(log->Count("CollisionEnter"), 1);
    EXPECT_EQ(log->Count("CollisionExit"), 1);
}

TEST_F(ContactsTest, SensorsReportOverlapsAndPushNothing) {
    // The zone gets no Rigidbody2D, so it stays in place while the ball falls through it.
    GameObject* zone = Object("Zone", {0, 0});
    auto* area = zone->AddComponent<BoxCollider2D>();
    area->size = {4, 1};
    area->isTrigger = true;
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    Rigidbody2D* ball = Ball("Ball", {0, 2});
    auto* ballLog = ball->gameObject().AddComponent<ContactRecorder>();
    Steps(60);
    EXPECT_LT(ball->position().y, -2.0f);  // fell straight through
    // Exactly two entries, checked in order below, also rule out a collision event on the zone's
    // side.
    EXPECT_THAT(zoneLog->log.size(), 2u);
    EXPECT_EQ(zoneLog->log[0].what, "TriggerEnter");
    EXPECT_EQ(zoneLog->log[0].other, "Ball");
    EXPECT_EQ(zoneLog->log[1].what, "TriggerExit");
    EXPECT_EQ(ballLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(ballLog->Count("CollisionEnter"), 0);
}

TEST_F(ContactsTest, IgnoredPairPassesThroughAndCanBeRestored) {
    BoxCollider2D* floor = Ground();
    Rigidbody2D* ghost = Ball("Ghost", {0, 1.0f});
    auto* shape = ghost->GetComponent<CircleCollider2D>();
    Physics2D::IgnoreCollision(shape, floor);
    // The query names the two shapes in the opposite order, because an ignored pair has no
    // direction.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(floor, shape));
    Steps(30);
    EXPECT_LT(ghost->position().y, 0.0f);
    // Restored, a body on the ground stays on it.
    Physics2D::IgnoreCollision(shape, floor, false);
    ghost->SetPosition({0, 1.0f});
    // The fall has left the body with a downward speed; clearing it makes the second half start at
    // rest, just touching the floor.
    ghost->SetVelocity({});
    Steps(30);
    EXPECT_GT(ghost->position().y, 0.9f);
}

TEST_F(ContactsTest, HandlersRunOnTheShapeObjectAndTheBodyObject) {
    Ground();
    Rigidbody2D* fighter = Ball("Fighter", {0, 3}, 0.1f);
    // The foot has no body of its own, so its shape belongs to the fighter's body. It hangs one
    // unit lower and reaches the ground first, leaving the fighter's own small circle in the air.
    // The body's single enter therefore comes from the foot's contact.
    GameObject* foot = CreateGameObject("Foot", &fighter->transform());
    foot->transform().SetLocalPosition({0, -1, 0});
    foot->AddComponent<CircleCollider2D>()->radius = 0.3f;
    auto* bodyLog = fighter->gameObject().AddComponent<ContactRecorder>();
    auto* footLog = foot->AddComponent<ContactRecorder>();
    Steps(60);
    EXPECT_EQ(bodyLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(footLog->Count("CollisionEnter"), 1);
}
