/*
 * Plays shots, blasts, bombs, portals, ink and the ice-cream mountain in a small world built by
 * hand, without scenes or templates. Tests place objects with Object, Ball and Wall, set a
 * velocity and run fixed steps, so that contacts come from the physics, then read the state the
 * components left behind. Effects that appear later, such as a blast or a mountain, are parked
 * inactive far away, which lets a test see both that they were switched on and that they were
 * moved. Layers and tags decide who reacts to whom, so the numbers and strings passed to the
 * helpers are part of each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/DestroyInTime.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "state/CustomConstants.h"
#include "weapons/BombExplosion.h"
#include "weapons/CollisionWeapon.h"
#include "weapons/Encre.h"
#include "weapons/Montagne.h"
#include "weapons/MontagneApp.h"
#include "weapons/Portal.h"
#include "weapons/arrow.h"
#include "weapons/explosion.h"
#include "weapons/solidEncre.h"
#include "weapons/teleportable.h"

namespace Tumblekin {
namespace {

// An empty weightless world with a side-2 fighter (root with a health bar, a head and a body).
class ProjectileEffects : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
        // Without gravity a body keeps the velocity a test gives it and a resting one stays put,
        // so distances can be worked out from the start positions.
        engine::Physics2D::SetGravity({0.0f, 0.0f});
        // No folder for audio clips is set up in this fixture, so sound is turned off before any
        // effect runs.
        CustomConstants::isSoundOn = false;
        enemy = engine::CreateGameObject("Enemy");
        Player* fighter = enemy->AddComponent<Player>();
        health = enemy->AddComponent<barre>();
        head = Object("Head", {5.0f, 0.0f}, 11, enemy);
        head->tag = "tete";
        head->AddComponent<engine::Rigidbody2D>();
        head->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
        // No template fills in the fighter here, so the links to its head and its health bar have
        // to be made by hand.
        fighter->Head = head->GetComponent<engine::Rigidbody2D>();
        fighter->healthBar = health;
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // The position is set after the parent because SetParent is told not to keep the world
    // position; a place given earlier would be read again relative to the parent.
    engine::GameObject* Object(const std::string& name, engine::Vec2 at, int layer, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::CreateGameObject(name);
        if (parent) object->transform().SetParent(&parent->transform(), false);
        object->transform().SetPosition(engine::Vec3(at));
        object->SetLayer(layer);
        return object;
    }
    engine::GameObject* Ball(const std::string& name, engine::Vec2 at, int layer, float radius = 0.2f) {
        engine::GameObject* object = Object(name, at, layer);
        object->AddComponent<engine::Rigidbody2D>();
        object->AddComponent<engine::CircleCollider2D>()->radius = radius;
        object->AddComponent<engine::SpriteRenderer>();
        return object;
    }
    // It has no rigid body, so it stands still when hit. It is 1 wide, so a wall at x = 3 has its
    // face at 2.5 and stops a ball of radius 0.2 with its centre near 2.3.
    engine::GameObject* Wall(const std::string& name, engine::Vec2 at, const std::string& tag, int layer = 10) {
        engine::GameObject* wall = Object(name, at, layer);
        wall->tag = tag;
        wall->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 20.0f};
        return wall;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine::Runtime::Get().FixedStep();
    }

    engine::GameObject* enemy = nullptr;
    barre* health = nullptr;
    engine::GameObject* head = nullptr;
};

TEST_F(ProjectileEffects, BulletHurtsTheOtherSideThroughItsHitModel) {
    engine::GameObject* bullet = Ball("Bullet", {0.0f, 0.0f}, 9);
    auto* hits = bullet->AddComponent<CollisionWeapon>();
    hits->AttackOnlyEnnemy = true;
    hits->BlueObject = true;
    hits->DAMAGE = 0.173f;
    bullet->AddComponent<arrow>();
    bullet->GetComponent<engine::Rigidbody2D>()->SetVelocity({20.0f, 0.0f});
    Steps(30);
    // Exactly one hit is allowed for the whole flight: 0.173 / 1.2 is about 0.144, which leaves
    // about 0.856. A second hit from the same contact would fail the check.
    EXPECT_NEAR(health->Hp, 1.0f - 0.173f / 1.2f, 1e-4f);
}

TEST_F(ProjectileEffects, SideOneBulletPassesAFighterOfItsOwnSide) {
    // Layer 8 makes the head a part of side one, the side the bullet belongs to, so the shot may
    // cross it without taking any health.
    head->SetLayer(8);
    engine::GameObject* bullet = Ball("Bullet", {0.0f, 0.0f}, 16);
    auto* hits = bullet->AddComponent<CollisionWeapon>();
    hits->AttackOnlyEnnemy = true;
    hits->BlueObject = true;
    bullet->GetComponent<engine::Rigidbody2D>()->SetVelocity({20.0f, 0.0f});
    Steps(30);
    EXPECT_FLOAT_EQ(health->Hp, 1.0f);
}

TEST_F(ProjectileEffects, ArrowSticksOnFirstContactAndVanishesSevenStepsLaterInItsExplosion) {
    Wall("Wall", {3.0f, 0.0f}, "mur");
    engine::GameObject* blast = Object("Blast", {0.0f, -20.0f}, 20);
    blast->SetActive(false);
    engine::GameObject* shot = Ball("Arrow", {0.0f, 0.0f}, 16);
    auto* flight = shot->AddComponent<arrow>();
    flight->shootExplosion = blast;
    shot->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 0.0f});
    shot->GetComponent<engine::Rigidbody2D>()->SetVelocity({15.0f, 15.0f});
    Steps(1);
    // Equal speeds to the right and upwards mean a flight at 45 degrees, and angleRot is then
    // taken off for the way the picture is drawn.
    EXPECT_NEAR(shot->transform().rotation(), 45.0f - flight->angleRot, 0.5f);  // faces its flight
    shot->GetComponent<engine::Rigidbody2D>()->SetVelocity({20.0f, 0.0f});
    int touched = -1;
    // The loop stops at the first step that reports a touch, so the countdown is read before it
    // has lost anything.
    for (int step = 1; step <= 40 && touched < 0; ++step) {
        Steps(1);
        if (flight->HasTouch) touched = step;
    }
    ASSERT_GT(touched, 0);
    EXPECT_EQ(flight->TimeDestroy, arrow::kStuckSteps);
    EXPECT_TRUE(shot->GetComponent<engine::Rigidbody2D>()->HasConstraint(engine::RigidbodyConstraints2D::FreezeRotation));
    // After six steps the arrow must still be there and after the seventh it must be gone, which
    // pins the delay exactly.
    Steps(6);
    EXPECT_TRUE(shot->activeSelf());
    Steps(1);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_NEAR(blast->transform().position().x, shot->transform().position().x, 1e-4f);
}

TEST_F(ProjectileEffects, GrowingBlastStopsForAHundredNinetyNineStepsOnAFighter) {
    engine::GameObject* blastObject = Object("Blast", {0.0f, 0.0f}, 9);
    blastObject->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
    auto* circle = blastObject->AddComponent<engine::CircleCollider2D>();
    circle->radius = 0.5f;
    circle->isTrigger = true;
    auto* blast = blastObject->AddComponent<explosion>();
    blast->taille = 1.0f;
    // Away from the fighter it grows one unit a step.
    head->transform().SetPosition({40.0f, 0.0f, 0.0f});
    Steps(3);
    EXPECT_FLOAT_EQ(blastObject->transform().localScale().x, 3.0f);
    // At scale 3 the blast reaches 0.5 * 3 = 1.5, just where the head's edge lies (2 - 0.5). One
    // more step of growth makes them overlap, so the stop comes within a few steps.
    head->GetComponent<engine::Rigidbody2D>()->SetPosition({2.0f, 0.0f});
    int stopped = -1;
    for (int step = 1; step <= 10 && stopped < 0; ++step) {
        Steps(1);
        if (blast->STOP) stopped = step;
    }
    ASSERT_GT(stopped, 0);
    EXPECT_FALSE(circle->enabled());
    const float held = blastObject->transform().localScale().x;
    // The size must not change for 198 more steps and must have grown after 200; the step between
    // is left open.
    Steps(198);
    EXPECT_FLOAT_EQ(blastObject->transform().localScale().x, held);
    Steps(2);
    EXPECT_GT(blastObject->transform().localScale().x, held);
    // Fired again, it starts small with its shape on.
    blastObject->SetActive(false);
    blastObject->SetActive(true);
    // Switching the object on again must undo the stop completely. With the flag still set or the
    // circle still off, a reused blast would neither grow nor touch a fighter.
    EXPECT_FALSE(blast->STOP);
    EXPECT_TRUE(circle->enabled());
    EXPECT_FLOAT_EQ(blast->taille, 1.0f);
}

// The layer is a separate field because the tag alone does not make a surface count as ground.
struct FuseCase {
    std::string tag;
    int layer;
    bool shortened;
};

class BombFuse : public ProjectileEffects, public ::testing::WithParamInterface<FuseCase> {};

TEST_P(BombFuse, OnlyTheGroundKeepsTheFuse) {
    Wall("Floor", {2.0f, 0.0f}, GetParam().tag, GetParam().layer);
    engine::GameObject* thrown = Ball("Bomb", {0.0f, 0.0f}, 16);
    auto* fuse = thrown->AddComponent<DestroyInTime>();
    // The limit is far above what the counter can reach here, at most 30 * 3 = 90, so the bomb
    // never goes off and the counter stays readable.
    fuse->timeToDesactive = 1000;
    thrown->AddComponent<BombExplosion>();
    thrown->GetComponent<engine::Rigidbody2D>()->SetVelocity({20.0f, 0.0f});
    int before = 0;
    for (int step = 0; step < 30; ++step) {
        before = fuse->time;
        Steps(1);
        // A quiet step adds exactly one to the fuse. Any other change is the contact, and before
        // then holds the value from just ahead of it.
        if (fuse->time != before + 1) break;
    }
    // The step counts first and triples afterwards: a fuse at 7 goes to 8 and then to 24. Kept
    // whole, it simply reads 30 after 30 steps.
    if (GetParam().shortened) EXPECT_EQ(fuse->time, (before + 1) * 3);
    else EXPECT_EQ(fuse->time, 30);
}

// Each case differs from the first in one thing, the tag or the layer, so together they show that
// the fuse is kept only when both match.
INSTANTIATE_TEST_SUITE_P(Surfaces, BombFuse,
                         ::testing::Values(FuseCase{"sol", 10, false}, FuseCase{"mur", 10, true},
                                           FuseCase{"sol", 0, true}));

TEST_F(ProjectileEffects, BombExplodesWhenItsFuseRunsOut) {
    engine::GameObject* blast = Object("Blast", {0.0f, -20.0f}, 20);
    blast->SetActive(false);
    engine::GameObject* thrown = Ball("Bomb", {3.0f, 4.0f}, 16);
    thrown->AddComponent<DestroyInTime>()->timeToDesactive = 5;
    thrown->AddComponent<BombExplosion>()->Explosion = blast;
    Steps(5);
    EXPECT_FALSE(thrown->activeSelf());
    EXPECT_TRUE(blast->activeSelf());
    // The blast was parked at y = -20, so a height of 4 proves that it was brought to the bomb.
    EXPECT_NEAR(blast->transform().position().y, 4.0f, 1e-4f);
}

// Two portals ten units apart; a fighter part or a marked object enters the first.
class Portals : public ProjectileEffects {
protected:
    void SetUp() override {
        ProjectileEffects::SetUp();
        first = MakePortal("PortalA", {0.0f, 0.0f});
        second = MakePortal("PortalB", {10.0f, 0.0f});
        // Each portal needs the other as its partner, so both must exist before they can be
        // linked.
        first->AutrePortal = &second->gameObject();
        second->AutrePortal = &first->gameObject();
        closedSign = Object("Closed", {0.0f, 0.0f}, 0);
        first->PortalFermer = closedSign;
    }
    Portal* MakePortal(const std::string& name, engine::Vec2 at) {
        engine::GameObject* object = Object(name, at, 16);
        object->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
        auto* circle = object->AddComponent<engine::CircleCollider2D>();
        circle->radius = 1.0f;
        circle->isTrigger = true;
        auto* portal = object->AddComponent<Portal>();
        // The exit lies 3 above the partner, outside its circle of radius 1, so a traveller does
        // not arrive inside the trigger.
        portal->DistanceToTeleport = {0.0f, 3.0f};
        return portal;
    }
    Portal* first = nullptr;
    Portal* second = nullptr;
    engine::GameObject* closedSign = nullptr;
};

TEST_F(Portals, PortalWithItsPartnerClosedShowsItsSignAndSendsNothing) {
    second->gameObject().SetActive(false);
    head->GetComponent<engine::Rigidbody2D>()->SetPosition({0.3f, 0.0f});
    Steps(3);
    EXPECT_TRUE(closedSign->activeSelf());
    EXPECT_NEAR(head->transform().position().x, 0.3f, 1e-3f);
    // Opening the partner is enough to take the sign away on the next step; nothing has to be
    // called on the first portal.
    second->gameObject().SetActive(true);
    Steps(1);
    EXPECT_FALSE(closedSign->activeSelf());
}

TEST_F(Portals, FighterGoesThroughPassesThroughEverythingAndBlocksBothPortals) {
    auto* headShape = head->GetComponent<engine::CircleCollider2D>();
    head->GetComponent<engine::Rigidbody2D>()->SetPosition({0.3f, 0.0f});
    Steps(1);
    // The head lands at the partner's place plus the offset, (10, 0) + (0, 3).
    EXPECT_NEAR(head->transform().position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(head->transform().position().y, 3.0f, 1e-3f);
    EXPECT_FALSE(headShape->enabled());
    // Both portals have to wait after a fighter, or one of its parts could be sent again while the
    // fighter is still passing.
    EXPECT_EQ(first->TimeRecup, Portal::kFighterRecovery);
    EXPECT_EQ(second->TimeRecup, Portal::kFighterRecovery);
    Steps(8);
    EXPECT_FALSE(headShape->enabled());
    Steps(1);  // nine steps on, the fighter is solid and free again
    EXPECT_TRUE(headShape->enabled());
    EXPECT_EQ(head->GetComponent<engine::Rigidbody2D>()->constraints, engine::RigidbodyConstraints2D::None);
}

TEST_F(Portals, TeleportableObjectGoesThroughWholeAndBlocksTheExitForFifteenSteps) {
    engine::GameObject* crate = Ball("Crate", {20.0f, 0.0f}, 0);
    crate->AddComponent<teleportable>();
    crate->GetComponent<engine::Rigidbody2D>()->SetPosition({0.2f, 0.0f});
    Steps(1);
    EXPECT_NEAR(crate->transform().position().x, 10.0f, 1e-3f);
    // An object blocks only the portal it comes out of; the entrance is free at once, unlike after
    // a fighter.
    EXPECT_EQ(second->TimeRecup, Portal::kObjectRecovery);
    EXPECT_EQ(first->TimeRecup, 0);
}

// An ink blob flicked from a brush body with its (switched off) distance joint.
class Ink : public ProjectileEffects {
protected:
    void SetUp() override {
        ProjectileEffects::SetUp();
        brush = Ball("Brush", {0.0f, 0.0f}, 9);
        // A kinematic brush is not dragged along when the rope pulls, so the length of a tie
        // depends only on where the other end is.
        brush->GetComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
        auto* rope = brush->AddComponent<engine::DistanceJoint2D>();
        rope->SetEnabled(false);
        piece = Object("Piece", {0.0f, -30.0f}, 10);
        piece->AddComponent<engine::Rigidbody2D>();
        piece->AddComponent<engine::BoxCollider2D>();
        piece->AddComponent<engine::SpriteRenderer>();
        piece->AddComponent<DestroyInTime>()->timeToDesactive = 300;
        folding = piece->AddComponent<solidEncre>();
        // The piece is switched off once it is complete, so it waits as a spare until the blob
        // turns into it.
        piece->SetActive(false);
        blob = Ball("Ink", {0.5f, 0.0f}, 16);
        blob->AddComponent<engine::LineRenderer>();
        blob->AddComponent<DestroyInTime>()->timeToDesactive = 300;
        ink = blob->AddComponent<Encre>();
        ink->Pinceau = brush;
        ink->encreOrigin = &brush->transform();
        ink->Solid = {piece};
    }
    engine::GameObject* brush = nullptr;
    engine::GameObject* piece = nullptr;
    solidEncre* folding = nullptr;
    engine::GameObject* blob = nullptr;
    Encre* ink = nullptr;
};

TEST_F(Ink, BlobThatMeetsNothingForThirtyStepsFallsAsAColouredBoxThatFoldsSquare) {
    blob->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 20.0f});
    Steps(29);
    // The blob must last through step 29 and be gone after step 30, so the limit cannot drift by
    // one unnoticed.
    EXPECT_TRUE(blob->activeSelf());
    Steps(1);
    EXPECT_FALSE(blob->activeSelf());
    ASSERT_TRUE(piece->activeSelf());
    EXPECT_EQ(piece->tag, "arme");
    EXPECT_EQ(piece->GetComponent<engine::SpriteRenderer>()->color, (engine::Color{0, 1, 1, 1}));
    EXPECT_GT(piece->transform().localScale().x, 10.0f);  // as long as the stroke
    EXPECT_TRUE(folding->enabled());
    // Folding takes time: 120 steps later the long stroke must have become as wide as it is high,
    // and no larger than kLargestBox.
    Steps(120);
    const engine::Vec3 scale = piece->transform().localScale();
    EXPECT_NEAR(scale.x, scale.y, 0.1f);
    EXPECT_LE(scale.x, solidEncre::kLargestBox + 0.01f);
}

TEST_F(Ink, BlobStuckOnTheSceneryBecomesAFrozenBlackBarToBounceOn) {
    Wall("Ledge", {3.0f, 0.0f}, "mur");
    blob->GetComponent<engine::Rigidbody2D>()->SetVelocity({10.0f, 0.0f});
    Steps(20);
    EXPECT_FALSE(blob->activeSelf());
    ASSERT_TRUE(piece->activeSelf());
    EXPECT_EQ(ink->state, Encre::Bar);
    EXPECT_EQ(piece->tag, "rebond");
    EXPECT_EQ(piece->GetComponent<engine::SpriteRenderer>()->color, engine::Color::Black());
    EXPECT_EQ(piece->GetComponent<engine::Rigidbody2D>()->constraints, engine::RigidbodyConstraints2D::FreezeAll);
    EXPECT_FALSE(folding->enabled());
    // The counter runs up towards timeToDesactive, so a lower start means a longer life. No more
    // than 20 steps can have been added since the bar formed, hence the margin.
    EXPECT_LT(piece->GetComponent<DestroyInTime>()->time, Encre::kBarLife + 20);  // a long-lived bar
}

TEST_F(Ink, BlobIgnoresContactsInItsFirstFourSteps) {
    // The wall spans x from 0.4 to 1.4 and the blob starts at 0.5, so they overlap from the first
    // step. The blob stays in flight only because early contacts do not count.
    Wall("Ledge", {0.9f, 0.0f}, "mur");
    blob->GetComponent<engine::Rigidbody2D>()->SetVelocity({10.0f, 0.0f});
    Steps(2);
    EXPECT_TRUE(blob->activeSelf());
    EXPECT_EQ(ink->state, Encre::Flying);
}

TEST_F(Ink, BlobOnAFighterTiesItToTheBrushForLonger) {
    blob->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, 0.0f});
    // The blob rests for four steps first, to use up the time in which it ignores contacts, and is
    // sent at the head only then.
    Steps(4);
    blob->GetComponent<engine::Rigidbody2D>()->SetVelocity({15.0f, 0.0f});
    const int lifeBefore = blob->GetComponent<DestroyInTime>()->time;
    Steps(20);
    ASSERT_EQ(ink->state, Encre::Linked);
    EXPECT_TRUE(blob->activeSelf());
    auto* rope = brush->GetComponent<engine::DistanceJoint2D>();
    EXPECT_TRUE(rope->enabled());
    EXPECT_EQ(rope->connectedBody.Get(), head->GetComponent<engine::Rigidbody2D>());
    // The length is cut to a whole number before it is doubled in the next check: 4.7 counts as 4
    // and gives 8 extra steps, 5.2 gives 10.
    EXPECT_NEAR(ink->Dist, 5.0f, 0.5f);
    // Its life is lengthened by twice the tie's length.
    EXPECT_EQ(blob->GetComponent<DestroyInTime>()->time, lifeBefore + 20 - 2 * static_cast<int>(ink->Dist));
    // Switching the blob off has to release the brush as well; otherwise the fighter would stay
    // tied to it with no ink left to show why.
    blob->SetActive(false);
    EXPECT_FALSE(rope->enabled());
    EXPECT_EQ(rope->connectedBody.Get(), nullptr);
}

TEST_F(ProjectileEffects, IceCreamMountainSwellsTowardItsLimit) {
    engine::GameObject* mound = Object("Mountain", {0.0f, 0.0f}, 10);
    auto* mountain = mound->AddComponent<Montagne>();
    mountain->Maxtaille = 0.5f;
    mountain->rationGrossi = 4.0f;
    mountain->rationTaille = 2.0f;
    Steps(1);
    // The first step still shows a size of zero and growth becomes visible with the second, so the
    // mountain never flashes up at full size.
    EXPECT_FLOAT_EQ(mound->transform().localScale().y, 0.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(mound->transform().localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(mound->transform().localScale().x, 0.25f);
    Steps(100);
    // With these settings the size levels off at 2, which is 0.5 * 4. The tolerance is there
    // because it nears the limit gradually.
    EXPECT_NEAR(mountain->taille, 2.0f, 1e-3f);
    // Both the scale and taille must go back to zero, or the next use would start from the old
    // height instead of from the ground.
    mound->SetActive(false);
    EXPECT_EQ(mound->transform().localScale(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(mountain->taille, 0.0f);
}

TEST_F(ProjectileEffects, FallingConeRaisesTheMountainWhereItLands) {
    engine::GameObject* floor = Object("Floor", {0.0f, -3.0f}, 10);
    floor->tag = "sol";
    floor->AddComponent<engine::BoxCollider2D>()->size = {20.0f, 1.0f};
    engine::GameObject* mound = Object("Mountain", {0.0f, -40.0f}, 10);
    mound->AddComponent<Montagne>();
    mound->SetActive(false);
    engine::GameObject* solid = Object("MountainSolid", {0.0f, -40.0f}, 10);
    solid->SetActive(false);
    engine::GameObject* cone = Ball("Cone", {2.0f, 0.0f}, 16);
    auto* falling = cone->AddComponent<MontagneApp>();
    falling->Montagne = mound;
    falling->MontagneCollision = solid;
    cone->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.0f, -10.0f});
    // The cone switches itself off on landing, which ends the loop; the 40 steps are only an upper
    // bound so that a miss fails instead of hanging.
    for (int step = 0; step < 40 && cone->activeSelf(); ++step) Steps(1);
    EXPECT_FALSE(cone->activeSelf());
    EXPECT_TRUE(mound->activeSelf());
    EXPECT_TRUE(solid->activeSelf());
    // The mountain was parked at x = 0, so finding it at 2 shows that it was moved to the cone.
    // The floor's top is at -2.5, so the landing lies well below the start height of 0.
    EXPECT_NEAR(mound->transform().position().x, 2.0f, 0.05f);
    EXPECT_NEAR(solid->transform().position().y, mound->transform().position().y, 1e-4f);
    EXPECT_LT(mound->transform().position().y, -1.0f);
}

}  // namespace
}  // namespace Tumblekin
