/*
 * Puts melee weapons copied from their templates into a fighter's hands and checks, one fixed step
 * at a time, what their specials do to cooldowns, layers, collider boxes, hinge ranges, scales and
 * colours. The usual order is Arm, then WarmUp until the weapon may fire, then ArmAndRelease,
 * whose first step pushes the stick and whose second lets it go and fires. Step counts therefore
 * start after the release step, and an effect that already moved in that step is one step ahead.
 * Several tests set weapon members directly to reach a given moment without playing up to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MeleeTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/Bouclier.h"
#include "weapons/CollisionWeapon.h"
#include "weapons/Faux.h"
#include "weapons/Gauntlet.h"
#include "weapons/Hache.h"
#include "weapons/Knife.h"
#include "weapons/SCi.h"
#include "weapons/katana.h"
#include "weapons/lightsab.h"

namespace Tumblekin {
namespace {

using MeleeWeapons = MeleeArena;

// The cooldown is the value left once the release step has finished, so a weapon that also counts
// down within that step has to be listed one lower than the number it sets.
struct ReleaseCase {
    const char* templateName;
    int cooldownAfterRelease;
};

// Every human template arms after the warm-up, fires on a release and sets its own cooldown; the
// special's follow-up then plays out without fault.
TEST_F(MeleeWeapons, EveryTemplateFiresItsSpecialWithItsOwnCooldown) {
    const ReleaseCase cases[] = {
        {"melee/Axe", 270},     {"melee/Scythe", 370}, {"melee/Saw", 220},          {"melee/Katana", 375},
        {"melee/LightSaber", 10}, {"melee/Knife", 20}, {"melee/Lance", 200},        {"melee/ElectricSpear", 200},
        {"melee/Yoyo", 200},    {"melee/Boots", 200},  {"melee/Shield", 200},       {"melee/RocketGloves", 239},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.templateName);
        // The fixture has already run SetUp once. Running it again gives this weapon a fresh
        // world, the same random seed and a new fighter, so nothing fired by the previous template
        // can touch it.
        SetUp();
        auto* weapon = Arm<WeaponBase>(std::string("templates/weapons/") + c.templateName);
        ASSERT_TRUE(weapon);
        WarmUp(*weapon);
        ArmAndRelease();
        EXPECT_EQ(weapon->Cooldown, c.cooldownAfterRelease);
        // 400 steps outlast the longest cooldown in the table, 375. The check accepts values below
        // zero because a count may run on past it.
        Steps(400);
        EXPECT_LE(weapon->Cooldown, 0);
    }
}

// Arm only equips the human fighter, so here the weapon is instantiated under the enemy's root,
// attached by hand and then driven through the direction of PlayerDirection instead of the stick.
TEST_F(MeleeWeapons, OpponentTemplatesFightUnderTheComputersAim) {
    const char* names[] = {"AxeRed", "ScytheRed", "SawRed", "KatanaRed", "LightSaberRed", "KnifeRed", "LanceRed",
                           "ElectricSpearRed", "YoyoRed", "BootsRed", "ShieldRed", "RocketGlovesRed"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        SetUp();
        Player* enemy = SpawnFighter("Enemy", 3.0f);
        ASSERT_TRUE(enemy);
        auto source = Load(std::string("templates/weapons/melee/") + name);
        ASSERT_TRUE(source);
        engine::GameObject* part = engine::Instantiate(*source, enemy->transform().root());
        ASSERT_TRUE(part);
        WeaponMount::Attach(*part, *enemy);
        part->SetActive(true);
        auto* weapon = part->GetComponentInChildren<WeaponBase>(true);
        ASSERT_TRUE(weapon);
        Steps(1);
        PlayerDirection* steering = enemy->playerDirection.Get();
        ASSERT_TRUE(steering);
        steering->SetEnabled(false);  // the test plays the computer's decisions
        steering->AI = true;
        WarmUp(*weapon);
        // One step with an aim and one with a zero aim do for the computer what ArmAndRelease does
        // for the stick: the first arms the special, the second fires it.
        steering->direction = {1.0f, 0.0f};
        Steps(1);
        steering->direction = {};
        Steps(1);
        EXPECT_GT(weapon->Cooldown, 0) << "the armed special fires when the computer's aim is zero";
        // The follow-up is only played through; no value is checked after it, so it is there to
        // show up a crash or a failed engine call.
        Steps(300);
    }
}

// Starts with a warmed-up axe and an object tagged as ground. The tests hand the ground's collider
// to OnTriggerEnter2D themselves, so a landing happens exactly when they want it and not when the
// physics brings the two together.
class AxeLeap : public MeleeArena {
protected:
    void SetUp() override {
        MeleeArena::SetUp();
        axe_ = Arm<Hache>("templates/weapons/melee/Axe");
        ASSERT_TRUE(axe_);
        ground_ = engine::CreateGameObject("Ground");
        ground_->tag = "sol";
        groundShape_ = ground_->AddComponent<engine::BoxCollider2D>();
        WarmUp(*axe_);
    }
    Hache* axe_ = nullptr;
    engine::GameObject* ground_ = nullptr;
    engine::BoxCollider2D* groundShape_ = nullptr;
};

TEST_F(AxeLeap, TheAxeLeapsOnItsLeapLayerAndComesBackAt150) {
    ASSERT_EQ(axe_->gameObject().layer(), 9);
    ArmAndRelease();
    EXPECT_EQ(axe_->gameObject().layer(), 18);
    EXPECT_TRUE(axe_->Corps->HasConstraint(engine::RigidbodyConstraints2D::FreezeRotation));
    // The wait relies on the cooldown dropping by exactly one a step. From 270 after the release
    // down to the 150 in the test's name, that is 120 steps.
    Steps(axe_->Cooldown - Hache::kLandAt);
    EXPECT_EQ(axe_->Cooldown, Hache::kLandAt);
    EXPECT_EQ(axe_->gameObject().layer(), 9);
    EXPECT_FALSE(axe_->Corps->HasConstraint(engine::RigidbodyConstraints2D::FreezeRotation));
}

TEST_F(AxeLeap, OneGroundShockPerLeapAndOnlyOnTheWayDown) {
    ArmAndRelease();
    axe_->OnTriggerEnter2D(*groundShape_);
    EXPECT_FALSE(axe_->Montagne->activeSelf()) << "no shock at cooldown 270, the leap has only begun";
    // Setting the cooldown by hand moves the leap to its way down without playing the steps
    // between, so the two calls differ only in this number.
    axe_->Cooldown = 244;
    axe_->OnTriggerEnter2D(*groundShape_);
    EXPECT_TRUE(axe_->Montagne->activeSelf());
    EXPECT_TRUE(axe_->Impact);
    // The mountain is switched off by hand so that a second shock would show as it coming back on;
    // left active, it would look the same with or without one.
    axe_->Montagne->SetActive(false);
    axe_->OnTriggerEnter2D(*groundShape_);
    EXPECT_FALSE(axe_->Montagne->activeSelf()) << "a second landing in the same leap shakes nothing";
    ground_->tag = "Untagged";
    ArmAndRelease();
}

TEST_F(MeleeWeapons, TheScytheFieldShrinksToNothingIn94StepsWhileTheFighterIsAGhost) {
    auto* scythe = Arm<Faux>("templates/weapons/melee/Scythe");
    ASSERT_TRUE(scythe);
    WarmUp(*scythe);
    ArmAndRelease();
    EXPECT_NEAR(scythe->FieldRadius(), Faux::kFieldRadius - Faux::kShrinkPerStep, 1e-4f) << "the release step shrinks too";
    auto* headSprite = human_->Head->GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(headSprite->color.a, 0.35f);
    EXPECT_EQ(human_->Head->gameObject().layer(), 20);
    // The release step was the first to shrink the field, so 92 more make 93. The radius must
    // still be above zero here and gone one step later, which fixes the length at 94.
    Steps(92);
    EXPECT_GT(scythe->FieldRadius(), 0.0f) << "93 steps in";
    Steps(1);
    // The comparison is exact because the radius has to stop at zero itself, not at a small
    // remainder or a negative value.
    EXPECT_EQ(scythe->FieldRadius(), 0.0f) << "94 steps in";
    while (scythe->Cooldown > Faux::kShrinkUntil) Steps(1);
    EXPECT_EQ(scythe->FieldRadius(), 0.0f);
    EXPECT_FLOAT_EQ(headSprite->color.a, 1.0f) << "the ghost ended at 320";
    EXPECT_EQ(human_->Head->gameObject().layer(), 8);
}

// The fault this guards: the end of the ghost put every sprite's object on the body layer at full
// colour, so the fighter's block bubble became a solid, opaque disc that gripped and carried off
// the other fighter's limbs, and the scythe's field moved onto the body layer.
TEST_F(MeleeWeapons, TheEndOfTheScytheGhostGivesEveryPartBackItsOwnLayerAndColour) {
    auto* scythe = Arm<Faux>("templates/weapons/melee/Scythe");
    ASSERT_TRUE(scythe);
    engine::Transform* bubbleAt = human_->transform().Find("Shield");
    ASSERT_TRUE(bubbleAt);
    engine::GameObject& bubble = bubbleAt->gameObject();
    auto* bubblePicture = bubble.GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(bubblePicture);
    const int bubbleLayer = bubble.layer();
    const float bubbleAlpha = bubblePicture->color.a;
    // Without this precondition the alpha check at the end would prove nothing: a bubble that was
    // opaque from the start would look right even if the ghost's end had forced full colour on it.
    ASSERT_LT(bubbleAlpha, 1.0f) << "the bubble is drawn see-through";
    engine::GameObject* field = scythe->ObjectEnvoi.Get();
    ASSERT_TRUE(field);
    const int fieldLayer = field->layer();

    WarmUp(*scythe);
    ArmAndRelease();
    ASSERT_EQ(human_->Head->gameObject().layer(), 20);
    while (scythe->Cooldown > Faux::kGhostEndsAt - 1) Steps(1);

    // The loop above runs until the cooldown is one below kGhostEndsAt, so the step that ends the
    // ghost has completely finished before layers and colours are compared.
    EXPECT_EQ(human_->Head->gameObject().layer(), 8) << "the body is solid again";
    EXPECT_EQ(bubble.layer(), bubbleLayer) << "the bubble stops blades, never bodies";
    EXPECT_FLOAT_EQ(bubblePicture->color.a, bubbleAlpha);
    EXPECT_EQ(field->layer(), fieldLayer);
}

TEST_F(MeleeWeapons, TheSawBladeGrowsHalfAgainUntilCooldown135) {
    auto* saw = Arm<SCi>("templates/weapons/melee/Saw");
    ASSERT_TRUE(saw);
    engine::Transform* blade = saw->transform().Find("Blade");
    ASSERT_TRUE(blade);
    const float before = blade->localScale().x;
    WarmUp(*saw);
    ArmAndRelease();
    // The growth belongs to the child named Blade. Scaling the saw's own object would enlarge
    // whatever else hangs below it, which is why the next check wants that scale still at 1.
    EXPECT_FLOAT_EQ(blade->localScale().x, before * 1.5f);
    EXPECT_FLOAT_EQ(saw->transform().localScale().x, 1.0f) << "the saw's own object keeps its size";
    while (saw->Cooldown > SCi::kShrinkAt) Steps(1);
    EXPECT_FLOAT_EQ(blade->localScale().x, before);
}

TEST_F(MeleeWeapons, TheKatanaBurnsWithTenTimesTheArmFor147Steps) {
    auto* blade = Arm<katana>("templates/weapons/melee/Katana");
    ASSERT_TRUE(blade);
    const float arm = blade->maniment;
    WarmUp(*blade);
    ArmAndRelease();
    EXPECT_FLOAT_EQ(blade->maniment, arm * 10.0f);
    EXPECT_TRUE(blade->fire->activeSelf());
    // The release step already multiplied the arm. It must hold through 147 further steps and be
    // back on the 148th, so a change of one step either way fails.
    Steps(147);
    EXPECT_FLOAT_EQ(blade->maniment, arm * 10.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(blade->maniment, arm);
    EXPECT_FALSE(blade->fire->activeSelf());
}

TEST_F(MeleeWeapons, TheKnifesThirdThrowInARowSetsTheLongCooldown) {
    auto* knife = Arm<Knife>("templates/weapons/melee/Knife");
    ASSERT_TRUE(knife);
    WarmUp(*knife);
    // The fourth entry matters as much as the third: after the long cooldown the count of throws
    // starts again, so the next throw is a quick one.
    const int expected[] = {Knife::kQuickCooldown, Knife::kQuickCooldown, Knife::kLongCooldown, Knife::kQuickCooldown};
    for (int cooldown : expected) {
        while (knife->Cooldown > 0) Steps(1);
        ArmAndRelease();
        EXPECT_EQ(knife->Cooldown, cooldown);
    }
}

class LightSaber : public MeleeArena {
protected:
    void SetUp() override {
        MeleeArena::SetUp();
        saber_ = Arm<lightsab>("templates/weapons/melee/LightSaber");
        ASSERT_TRUE(saber_);
        box_ = saber_->GetComponent<engine::BoxCollider2D>();
        ASSERT_TRUE(box_);
        // This stops the saber's timed calls before the warm-up, so no draw can arm a power behind
        // a test's back and change what its release does.
        saber_->CancelInvoke();  // the tests deal the powers themselves
        WarmUp(*saber_);
    }
    void Release() {
        while (saber_->Cooldown > 0) Steps(1);
        ArmAndRelease();
    }
    lightsab* saber_ = nullptr;
    engine::BoxCollider2D* box_ = nullptr;
};

TEST_F(LightSaber, EachReleaseSwitchesTheBladeBoxTheHitNumbersAndTheHingeRange) {
    Release();
    EXPECT_TRUE(saber_->DoubleActive);
    EXPECT_FLOAT_EQ(box_->size.y, 8.0871f);
    // Size and offset change together so that the box grows at one end only. Its upper edge is
    // -1.610428 + 8.0871 / 2, about 2.433, and for the single blade -0.0724 + 5.011055 / 2, the
    // same 2.433; the lower edge moves from about -2.578 to -5.654.
    EXPECT_FLOAT_EQ(box_->offset.y, -1.610428f);
    EXPECT_FLOAT_EQ(saber_->saberStat->DAMAGE, 0.068f);
    EXPECT_FLOAT_EQ(saber_->mainHing->limits.max, 180.0f);
    EXPECT_FALSE(saber_->AutreSabre->activeSelf()) << "the second saber joins the double blade";
    Release();
    EXPECT_FALSE(saber_->DoubleActive);
    EXPECT_FLOAT_EQ(box_->size.y, 5.011055f);
    EXPECT_FLOAT_EQ(box_->offset.y, -0.0724f);
    EXPECT_FLOAT_EQ(saber_->saberStat->DAMAGE, 0.03f);
    EXPECT_FLOAT_EQ(saber_->saberStat->chocpowerWeapon, 5.0f);
    EXPECT_FLOAT_EQ(saber_->mainHing->limits.min, -90.0f);
    EXPECT_TRUE(saber_->AutreSabre->activeSelf());
}

// The fault this guards: the second saber came back at the first saber's own place, far from the
// hand it is pinned to, and the pin dragged it across the fighter and tore that hand off its arm.
TEST_F(LightSaber, TheSecondSaberComesBackInTheOtherHandAlongTheFirst) {
    Release();
    ASSERT_TRUE(saber_->DoubleActive);
    // Swinging the double blade away first makes the case hard: a second saber that returned at
    // the first one's place would then be far from the hand it is pinned to.
    Aim({-0.7f, 0.7f}, true);  // the double blade swung away from the idle hand
    Steps(60);
    Release();
    ASSERT_FALSE(saber_->DoubleActive);
    auto* grip = saber_->AutreSabre->GetComponent<engine::HingeJoint2D>();
    ASSERT_TRUE(grip);
    ASSERT_TRUE(grip->IsInWorld());
    EXPECT_LT(grip->anchorSeparation(), 0.05f);
    EXPECT_EQ(grip->connectedBody.Get(), human_->Hand2.Get());
}

// Going back to the single blade narrows the hinge range from 180 to 90 degrees; a blade outside
// the new range is not snapped back in one step, the range closes on it.
TEST_F(LightSaber, TheNarrowerRangeClosesOnABladeLeftOutsideIt) {
    Release();
    ASSERT_TRUE(saber_->DoubleActive);
    engine::HingeJoint2D* hinge = saber_->mainHing.Get();
    ASSERT_TRUE(hinge);
    while (saber_->Cooldown > 0) Steps(1);
    engine::Rigidbody2D* blade = saber_->rb.Get();
    ASSERT_TRUE(blade);
    // Swung far round in the double form: turned about its grip, which stays in the hand.
    const engine::Vec2 grip = blade->transform().TransformPoint(hinge->anchor);
    // The blade is turned by 150 degrees less what the joint already shows; from a joint angle of
    // 10 it gets 140 more.
    const float turned = blade->rotation() + 150.0f - hinge->jointAngle();
    const float radians = turned * engine::Mathf::Deg2Rad;
    // This is the anchor (0, y) rotated by the new angle, and taking it from the grip gives the
    // body position that leaves the grip where it was. With y = -1 and 90 degrees it is (1, 0), so
    // the body goes one unit to the left of the grip. It holds for an anchor on the blade's own
    // axis at scale 1.
    const engine::Vec2 gripOffset{-hinge->anchor.y * std::sin(radians), hinge->anchor.y * std::cos(radians)};
    blade->SetRotation(turned);
    blade->SetPosition(grip - gripOffset);
    // Speed left over from before would carry the blade away during the two steps of ArmAndRelease
    // and spoil the chosen angle.
    blade->SetVelocity({});
    blade->SetAngularVelocity(0.0f);
    ArmAndRelease();
    ASSERT_GT(std::fabs(hinge->jointAngle()), 100.0f) << "the blade lies past the single blade's range";
    ASSERT_FALSE(saber_->DoubleActive);
    float previous = hinge->limits.max;
    // Right after the release the limit has to lie at about the blade's own angle, not at the
    // single blade's; a limit set at once to the narrow range would throw the blade back.
    EXPECT_GE(previous, std::fabs(hinge->jointAngle()) - 1.0f) << "the blade keeps its place";
    for (int step = 0; step < 60; ++step) {
        Steps(1);
        // The two checks together let the limit only shrink, and by no more than
        // kRangeClosingPerStep in a step; the small extra allows for float rounding.
        EXPECT_GE(hinge->limits.max, previous - lightsab::kRangeClosingPerStep - 1e-3f);
        EXPECT_LE(hinge->limits.max, previous + 1e-3f);
        previous = hinge->limits.max;
    }
    EXPECT_FLOAT_EQ(hinge->limits.max, lightsab::kSingle.hingeLimit);
    EXPECT_FLOAT_EQ(hinge->limits.min, -lightsab::kSingle.hingeLimit);
}

TEST_F(LightSaber, AnArmedForcePowerWaitsForTheNextReleaseAndTheDrawLeavesItAlone) {
    saber_->powerAcitavtion = true;
    saber_->power = lightsab::kLightning;
    // A draw often arms nothing, so one call could leave the power alone by luck. Fifty calls make
    // a missing guard show.
    for (int i = 0; i < 50; ++i) saber_->DrawPower();
    EXPECT_EQ(saber_->power, lightsab::kLightning) << "no draw while a power is armed";
    EXPECT_FALSE(saber_->forceEclairPower->activeSelf());
    Release();
    EXPECT_FALSE(saber_->powerAcitavtion);
    EXPECT_TRUE(saber_->forceEclairPower->activeSelf());
    EXPECT_TRUE(saber_->forceEclairPower->GetComponent<engine::BoxCollider2D>()->enabled());
    while (saber_->Cooldown != 1) Steps(1);
    EXPECT_FALSE(saber_->forceEclairPower->GetComponent<engine::BoxCollider2D>()->enabled())
        << "the lightning's shape goes off as the saber is ready again";
}

TEST_F(LightSaber, ThePowerDrawArmsOnlyLightningOrPush) {
    int armed = 0;
    for (int i = 0; i < 200; ++i) {
        // An armed power blocks the draw, so the flag has to be cleared before each try or the
        // loop would count the first success over and over.
        saber_->powerAcitavtion = false;
        saber_->DrawPower();
        if (!saber_->powerAcitavtion) continue;
        ++armed;
        EXPECT_TRUE(saber_->power == lightsab::kLightning || saber_->power == lightsab::kPush) << saber_->power;
    }
    // The bounds are loose because the draw is random: some of the 200 tries must arm a power, but
    // fewer than half.
    EXPECT_GT(armed, 0);
    EXPECT_LT(armed, 100);
}

TEST_F(MeleeWeapons, TheShieldsKindIsRedrawnOnlyWhenItsCooldownIsExactlyZero) {
    auto* shield = Arm<Bouclier>("templates/weapons/melee/Shield");
    ASSERT_TRUE(shield);
    WarmUp(*shield);
    // The marker 7 makes a redraw visible, since a redraw could by chance give the kind the shield
    // already had.
    shield->PowerKind = 7;  // a value no draw gives
    Steps(20);
    EXPECT_EQ(shield->PowerKind, 7) << "a ready shield keeps its kind";
    // The release needs a kind that the shield knows, so the marker is taken out for the shot and
    // put back right after it.
    shield->PowerKind = Bouclier::kShockWave;
    ArmAndRelease();
    shield->PowerKind = 7;
    while (shield->Cooldown > 1) Steps(1);
    EXPECT_EQ(shield->PowerKind, 7);
    Steps(1);
    EXPECT_EQ(shield->Cooldown, 0);
    EXPECT_TRUE(shield->PowerKind == 0 || shield->PowerKind == 1);
}

TEST_F(MeleeWeapons, TheGlovesArmAtCooldownOneAndHoldTheirCooldownInTheReleaseStep) {
    auto* gloves = Arm<Gauntlet>("templates/weapons/melee/RocketGloves");
    ASSERT_TRUE(gloves);
    WarmUp(*gloves);
    gloves->Cooldown = 2;
    Aim({0.25f, 0.0f}, true);
    // The stick is read before the cooldown drops: at 2 the gloves refuse to arm and then fall to
    // 1, and the next step reads 1 and arms them.
    Steps(1);
    EXPECT_EQ(gloves->Cooldown, 1);
    EXPECT_FALSE(gloves->PowerhitReady) << "still above 1 when the stick was read";
    Steps(1);
    EXPECT_TRUE(gloves->PowerhitReady) << "armed at a cooldown of 1";
    Aim({}, false);
    Steps(1);
    EXPECT_EQ(gloves->Cooldown, Gauntlet::kCooldown);
    // In the release step the cooldown keeps its full value while UltTime has already lost one, so
    // the two counters must not be compared as if they had started level.
    EXPECT_EQ(gloves->UltTime, Gauntlet::kUltSteps - 1);
    while (gloves->UltTime > Gauntlet::kLaunchAt) Steps(1);
    // UltTime counts down. At kLaunchAt the jet appears and the glove's own box goes off, and the
    // box must be back on by kBackAt.
    EXPECT_TRUE(gloves->PunchJet1->activeSelf());
    EXPECT_FALSE(gloves->gameObject().GetComponent<engine::BoxCollider2D>()->enabled());
    while (gloves->UltTime > Gauntlet::kBackAt) Steps(1);
    EXPECT_TRUE(gloves->gameObject().GetComponent<engine::BoxCollider2D>()->enabled());
}

}  // namespace
}  // namespace Tumblekin
