/*
 * Checks the melee weapons that draw one of several powers at random: draws stay in range and
 * repeat under one seed, and cooldowns, indicators and effects follow the power in StatePower. The
 * tests run in the shared arena fixture, where Arm loads a weapon template, WarmUp makes it ready
 * and ArmAndRelease performs one use. To reach a chosen power without waiting for the draw, a test
 * writes StatePower just before the release, and may clear Cooldown to skip the wait. Time is
 * counted in fixed steps, so cooldowns are compared exactly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MeleeTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "weapons/Baguette.h"
#include "weapons/Guitarre.h"
#include "weapons/InfinityGauntlet.h"
#include "weapons/IronHand.h"
#include "weapons/Pioche.h"

namespace Tumblekin {
namespace {

using RandomPowers = MeleeArena;

// Counts how often its object is switched on (a puff of fire, a thrown box).
class EnableCounter : public engine::Component {
public:
    // The tests compare this with an earlier reading, not with a fixed number, so an enabling
    // before that reading does not matter.
    int count = 0;
    void OnEnable() override { ++count; }
};

// Each weapon class has its own StatePower field, so the lookup goes through the concrete type.
// Any other weapon gives -1, which fails the caller's check that the power is at least 0.
int DealtPower(const WeaponBase& weapon) {
    if (auto* w = dynamic_cast<const Baguette*>(&weapon)) return w->StatePower;
    if (auto* w = dynamic_cast<const Guitarre*>(&weapon)) return w->StatePower;
    if (auto* w = dynamic_cast<const Pioche*>(&weapon)) return w->StatePower;
    if (auto* w = dynamic_cast<const IronHand*>(&weapon)) return w->StatePower;
    if (auto* w = dynamic_cast<const InfinityGauntlet*>(&weapon)) return w->StatePower;
    return -1;
}

// powerCount is an exclusive bound: 3 allows the powers 0, 1 and 2. cooldown is the value expected
// right after a use.
struct PowerCase {
    const char* templateName;
    int powerCount;
    int cooldown;
};

// Every random-power weapon deals a power from its own range and deals again after each use, so a
// run of uses under a fixed seed meets every power of the weapon.
TEST_F(RandomPowers, EveryReleaseUsesTheDealtPowerAndDealsANewOne) {
    const PowerCase cases[] = {{"random/Wand", 3, 100},  {"random/Guitar", 3, 150}, {"random/Pickaxe", 3, 150},
                               {"random/IronHand", 3, 140}, {"random/InfinityGlove", 6, 200}};
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.templateName);
        // The fixture has already run SetUp once; running it again gives each row a new arena
        // without the previous row's weapon.
        SetUp();
        auto* weapon = Arm<WeaponBase>(std::string("templates/weapons/") + c.templateName);
        ASSERT_TRUE(weapon);
        auto power = [&] { return DealtPower(*weapon); };
        std::set<int> seen;
        WarmUp(*weapon);
        for (int use = 0; use < 40; ++use) {
            while (weapon->Cooldown > 0) Steps(1);
            Steps(2);
            // Read before the release, because the use replaces StatePower with the next draw.
            const int dealt = power();
            ASSERT_GE(dealt, 0);
            ASSERT_LT(dealt, c.powerCount);
            seen.insert(dealt);
            ArmAndRelease();
            // Flight has a cooldown of its own, so the 140 in the IronHand row holds for the other
            // two powers only.
            const bool flight = std::string(c.templateName) == "random/IronHand" && dealt == IronHand::kFlight;
            EXPECT_EQ(weapon->Cooldown, flight ? IronHand::kFlightCooldown : c.cooldown);
        }
        // Each value was checked to lie in 0..powerCount-1, so powerCount different values mean
        // that none was missed.
        EXPECT_EQ(static_cast<int>(seen.size()), c.powerCount);
    }
}

TEST_F(RandomPowers, TheSameSeedDealsTheSamePowers) {
    std::vector<int> runs[2];
    for (auto& run : runs) {
        // The two runs can agree only if SetUp also puts the random sequence back to its start.
        SetUp();
        auto* glove = Arm<InfinityGauntlet>("templates/weapons/random/InfinityGlove");
        ASSERT_TRUE(glove);
        WarmUp(*glove);
        for (int use = 0; use < 6; ++use) {
            // Recorded before the use: the first entry is the power the glove held before any
            // release, the other five are draws that followed one.
            run.push_back(glove->StatePower);
            glove->Cooldown = 0;
            ArmAndRelease();
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(RandomPowers, TheIndicatorShowsTheDealtPowerWhileReady) {
    auto* wand = Arm<Baguette>("templates/weapons/random/Wand");
    ASSERT_TRUE(wand);
    // No warm-up or use happens here, so the colour has to follow StatePower itself within one
    // step.
    for (int power = 0; power < Baguette::kPowerCount; ++power) {
        wand->StatePower = power;
        Steps(1);
        EXPECT_EQ(wand->TrailBaguette->startColor, Baguette::PowerColour(power));
    }
    SetUp();
    auto* glove = Arm<InfinityGauntlet>("templates/weapons/random/InfinityGlove");
    ASSERT_TRUE(glove);
    for (int power = 0; power < InfinityGauntlet::kPowerCount; ++power) {
        glove->StatePower = power;
        Steps(1);
        EXPECT_EQ(glove->ImageCrystale->color, InfinityGauntlet::PowerColour(power));
        EXPECT_FLOAT_EQ(glove->ImageReflet->color.a, 0.3f) << "the glow is lit while ready";
    }
    // The release below counts as a use only once the warm-up is over; the colour checks above did
    // not need it.
    WarmUp(*glove);
    glove->StatePower = InfinityGauntlet::kProtection;
    ArmAndRelease();
    Steps(1);
    EXPECT_EQ(glove->ImageCrystale->color, engine::Color::White()) << "spent";
    EXPECT_FLOAT_EQ(glove->ImageReflet->color.a, 0.0f);
}

TEST_F(RandomPowers, TheWandFiresABoxOnlyWhileOneIsFreeAndTheBoltOnlyWhenNotInFlight) {
    auto* wand = Arm<Baguette>("templates/weapons/random/Wand");
    ASSERT_TRUE(wand);
    WarmUp(*wand);
    // Clearing Cooldown leaves a missing free object as the only reason for a box or bolt not to
    // go out.
    auto useNow = [&](int power) {
        wand->StatePower = power;
        wand->Cooldown = 0;
        ArmAndRelease();
    };
    for (int i = 0; i < 4; ++i) useNow(Baguette::kBox);
    int flying = 0;
    for (auto& box : wand->caisse) flying += box->activeSelf() ? 1 : 0;
    EXPECT_EQ(flying, 3) << "the fourth box had no free member";
    useNow(Baguette::kAttack);
    ASSERT_TRUE(wand->arrow->activeSelf());
    // The bolt is active before and after the second use, so activeSelf cannot reveal a new throw;
    // switching it off and on again would raise this counter.
    auto* counter = wand->arrow->AddComponent<EnableCounter>();
    const int thrown = counter->count;
    useNow(Baguette::kAttack);
    EXPECT_EQ(counter->count, thrown) << "a bolt in flight is not thrown again";
}

TEST_F(RandomPowers, ThePickaxeDealsAgainWhenItsCooldownReachesZeroEvenUnused) {
    auto* pickaxe = Arm<Pioche>("templates/weapons/random/Pickaxe");
    ASSERT_TRUE(pickaxe);
    WarmUp(*pickaxe);
    pickaxe->StatePower = Pioche::kRock;
    ArmAndRelease();
    EXPECT_FALSE(pickaxe->Logo->activeSelf()) << "the logos hide once used";
    pickaxe->StatePower = 9;  // a value no draw gives
    while (pickaxe->Cooldown > 1) Steps(1);
    // The marker still stands at cooldown 1, so no draw has happened yet; the step from 1 to 0
    // must replace it.
    EXPECT_EQ(pickaxe->StatePower, 9);
    Steps(1);
    EXPECT_EQ(pickaxe->Cooldown, 0);
    ASSERT_GE(pickaxe->StatePower, 0);
    ASSERT_LT(pickaxe->StatePower, Pioche::kPowerCount);
    EXPECT_TRUE(pickaxe->Logo->activeSelf());
    for (int power = 0; power < Pioche::kPowerCount; ++power)
        EXPECT_EQ(pickaxe->LogoOf(power)->activeSelf(), power == pickaxe->StatePower) << power;
}

TEST_F(RandomPowers, TheFlameThrowerPuffsEvery15StepsFrom135DownTo30) {
    auto* fist = Arm<IronHand>("templates/weapons/random/IronHand");
    ASSERT_TRUE(fist);
    WarmUp(*fist);
    auto* puffs = fist->FlammeEffect->AddComponent<EnableCounter>();
    fist->StatePower = IronHand::kFlameThrower;
    ArmAndRelease();
    EXPECT_TRUE(fist->flametrow);
    EXPECT_TRUE(fist->rb->HasConstraint(engine::RigidbodyConstraints2D::FreezeRotation));
    std::vector<int> puffedAt;
    while (fist->Cooldown > 0) {
        // The count is compared across a single step, so the recorded cooldown is the one left by
        // the step that puffed. From 140 at the use, the first puff at 135 comes five steps later.
        const int before = puffs->count;
        Steps(1);
        if (puffs->count != before) puffedAt.push_back(fist->Cooldown);
        if (fist->Cooldown == IronHand::kFlameFreeAt) {
            EXPECT_FALSE(fist->rb->HasConstraint(engine::RigidbodyConstraints2D::FreezeRotation));
        }
    }
    EXPECT_EQ(puffedAt, (std::vector<int>{135, 120, 105, 90, 75, 60, 45, 30}));
    EXPECT_FALSE(fist->flametrow);
    EXPECT_FALSE(fist->FlammeEffect->activeSelf());
}

TEST_F(RandomPowers, AComputersConfusionBendsTheHumansAimFor100Steps) {
    Player* human = SpawnFighter("Stickman", -3.0f);
    Player* enemy = SpawnFighter("Enemy", 3.0f);
    ASSERT_TRUE(human && enemy);
    auto source = Load("templates/weapons/random/InfinityGloveRed");
    engine::GameObject* part = engine::Instantiate(*source, enemy->transform().root());
    WeaponMount::Attach(*part, *enemy);
    part->SetActive(true);
    auto* glove = part->GetComponent<InfinityGauntlet>();
    ASSERT_TRUE(glove);
    Steps(1);
    PlayerDirection* steering = enemy->playerDirection.Get();
    // Disabled so that it cannot overwrite direction: the test plays the computer, with one step
    // of aim and one without standing for hold and release.
    steering->SetEnabled(false);
    steering->AI = true;
    WarmUp(*glove);
    glove->StatePower = InfinityGauntlet::kConfusion;
    steering->direction = {1.0f, 0.0f};
    Steps(1);
    steering->direction = {};
    Steps(1);
    ASSERT_EQ(glove->Cooldown, InfinityGauntlet::kCooldown);
    PlayerDirection* humanAim = human->playerDirection.Get();
    EXPECT_FLOAT_EQ(humanAim->Devx, glove->DirxLol);
    EXPECT_FLOAT_EQ(humanAim->Devy, glove->DiryLol);
    EXPECT_FLOAT_EQ(steering->Devx, 0.0f) << "the wielder's own aim stays true";
    // Wiping the value by hand shows whether the glove keeps writing it while the confusion lasts,
    // instead of once at the start.
    humanAim->Devx = 0.0f;
    // The wait stops at kConfusionEndsAt + 1, the last confused step; the single step after it
    // clears both deviations.
    Steps(glove->Cooldown - InfinityGauntlet::kConfusionEndsAt - 1);
    EXPECT_FLOAT_EQ(humanAim->Devx, glove->DirxLol) << "held for the whole 100 steps";
    Steps(1);
    EXPECT_EQ(glove->Cooldown, InfinityGauntlet::kConfusionEndsAt);
    EXPECT_FLOAT_EQ(humanAim->Devx, 0.0f);
    EXPECT_FLOAT_EQ(humanAim->Devy, 0.0f);
    EXPECT_FALSE(glove->ChangePlayer);
}

}  // namespace
}  // namespace Tumblekin
