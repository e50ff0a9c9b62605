// The specials a player sees in a real match: the main scene, a one-against-one match started from
// its menu button, the human fighter's saved weapon, and the match's aim stick pushed and let go. Each
// case arms the special, lets the stick go and watches what the special does on the field.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "../match/MatchSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "fighters/RightJoystick.h"
#include "weapons/MeteoreApparition.h"
#include "weapons/Baguette.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/Encre.h"
#include "weapons/Gauntlet.h"
#include "weapons/Hache.h"
#include "weapons/InfinityGauntlet.h"
#include "weapons/Lancier.h"
#include "weapons/Pinceau.h"
#include "weapons/disemblr.h"
#include "weapons/grappin.h"
#include "weapons/skinad.h"

namespace Tumblekin {
namespace {

class SpecialsInMatch;

struct SpecialCase {
    std::string weapon;
    int number;
    std::function<void(SpecialsInMatch&)> play;
};

class SpecialsInMatch : public MatchScene, public ::testing::WithParamInterface<SpecialCase> {
public:
    using MatchScene::Frames;
    using MatchScene::Seconds;
    using MatchScene::Manager;

    // Starts a duel with the weapon of this number in the human's hand.
    void StartWith(int weaponNumber) {
        Store(StoreKeys::WeaponPlayer, weaponNumber);
        Boot();
        StartMatch(&CustomGameManager::StartGameTwoPlayers);
        Manager()->StartGamePlay();  // what the first touch on the aim stick does: the fighters are let go
        ASSERT_NE(Human(), nullptr);
        ASSERT_NE(Opponent(), nullptr);
        // Long health bars and an opponent who cannot be knocked out: a case watches its special,
        // not the end of the match.
        for (Player* fighter : {Human(), Opponent()})
            if (barre* bar = fighter->healthBar.Get()) bar->Hp = kLongHealth;
        for (skinad* skin : Opponent()->GetComponentsInChildren<skinad>(true))
            skin->ImpactPower = std::numeric_limits<float>::infinity();
    }
    static constexpr float kLongHealth = 50.0f;

    static Player* Human() { return Arena() ? Arena()->Player1.Get() : nullptr; }
    static Player* Opponent() {
        for (auto& enemy : Arena()->activeStickmanEnemies)
            if (Player* fighter = enemy.Get()) return fighter;
        return nullptr;
    }
    template <class W> static W* HumanWeapon() { return Human()->GetComponentInChildren<W>(true); }

    static engine::Vec2 At(const engine::Rigidbody2D* body) {
        return body ? body->transform().position().xy() : engine::Vec2{};
    }
    static engine::Vec2 TowardOpponent() {
        return (At(Opponent()->Torso1.Get()) - At(Human()->Torso1.Get())).Normalized();
    }
    // Up and away from the opponent, who may stand close enough to stop a throw at once.
    static engine::Vec2 AwayFromOpponent() { return engine::Vec2{-TowardOpponent().x, 0.5f}.Normalized(); }

    // The match's aim stick held along `aim` until the weapon is past its warm-up, then let go
    // with the finger up: the next step fires the armed special.
    static void ArmAndRelease(engine::Vec2 aim, double holdSeconds = 2.4) {
        RightJoystick* stick = Manager()->rightJoystick.Get();
        ASSERT_NE(stick, nullptr);
        const engine::Vec2 held = aim.Normalized() * RightJoystick::kMaxInput;
        for (int frame = 0; frame < static_cast<int>(holdSeconds * 60.0); ++frame) {
            stick->inputVector = {held.x, held.y, 0.0f};
            stick->IsTouching = true;
            Frames(1);
        }
        stick->inputVector = {};
        stick->IsTouching = false;
        Frames(2);
    }

    // Armed with the stick held along `hold` (where the weapon strikes nobody), then flicked along
    // `flick` for a moment and let go: the special fires along the flick, as a player aims a throw
    // without first beating the opponent with the weapon itself.
    static void ArmThenFlick(engine::Vec2 hold, engine::Vec2 (*flick)(), double holdSeconds = 2.4) {
        RightJoystick* stick = Manager()->rightJoystick.Get();
        ASSERT_NE(stick, nullptr);
        auto push = [stick](engine::Vec2 aim) {
            const engine::Vec2 held = aim.Normalized() * RightJoystick::kMaxInput;
            stick->inputVector = {held.x, held.y, 0.0f};
            stick->IsTouching = true;
            Frames(1);
        };
        for (int frame = 0; frame < static_cast<int>(holdSeconds * 60.0); ++frame) push(hold);
        for (int frame = 0; frame < kFlickFrames; ++frame) push(flick());
        stick->inputVector = {};
        stick->IsTouching = false;
        Frames(2);
    }
    static constexpr int kFlickFrames = 3;

    // The largest distance the body covers from one frame to the next while `seconds` pass.
    static float LargestJump(const engine::Rigidbody2D* body, double seconds) {
        float largest = 0.0f;
        engine::Vec2 last = At(body);
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            Frames(1);
            const engine::Vec2 now = At(body);
            largest = std::max(largest, engine::Vec2::Distance(now, last));
            last = now;
        }
        return largest;
    }

    // Set TUMBLEKIN_WEAPON_PICTURES to a folder to look at the specials in play.
    static void Picture(const std::string& name) {
        const char* folder = std::getenv("TUMBLEKIN_WEAPON_PICTURES");
        if (!folder) return;
        std::string error;
        EXPECT_TRUE(engine::TakeScreenshot(std::string(folder) + "/" + name + ".png", error, 1280, 720)) << error;
    }
};

// A teleport moves the whole fighter at once: one frame covers far more than a fighter can run.
constexpr float kTeleportJump = 1.5f;

using T = SpecialsInMatch;

const SpecialCase kCases[] = {
    {"KnifeThrowCarriesTheWielder", 6,
     [](T&) {
         T::ArmAndRelease(T::AwayFromOpponent());  // clear of a fighter standing close
         T::Frames(4);
         T::Picture("knife_slice");
         EXPECT_GT(T::LargestJump(T::Human()->Torso1.Get(), 0.6), kTeleportJump)
             << "the knife's slice did not move its wielder";
         T::Picture("knife_after_teleport");
     }},
    {"WandTeleportShotCarriesTheWielder", 13,
     [](T&) {
         Baguette* wand = T::HumanWeapon<Baguette>();
         ASSERT_NE(wand, nullptr);
         wand->StatePower = Baguette::kTeleport;
         T::ArmAndRelease({0.3f, 1.0f});
         T::Frames(20);
         T::Picture("wand_teleport_shot");
         EXPECT_GT(T::LargestJump(T::Human()->Torso1.Get(), 1.0), kTeleportJump)
             << "the wand's teleport did not move its wielder";
         T::Picture("wand_after_teleport");
     }},
    {"InfinityGloveRainsMeteorsForAWhile", 23,
     [](T&) {
         InfinityGauntlet* glove = T::HumanWeapon<InfinityGauntlet>();
         ASSERT_NE(glove, nullptr);
         ASSERT_NE(glove->MeteorLOL.Get(), nullptr) << "the glove has no meteor spawner";
         glove->StatePower = InfinityGauntlet::kMeteorShower;
         T::ArmAndRelease(T::TowardOpponent());
         EXPECT_TRUE(glove->MeteorLOL->Enable);
         // The shower must come down among the fighters, not stop on the arena's ceiling.
         const float fightersHeight = T::Human()->Torso1->transform().position().y + 4.0f;
         int falling = 0;
         float lowest = std::numeric_limits<float>::max();
         bool pictured = false;
         for (int frame = 0; frame < 150; ++frame) {
             T::Frames(1);
             int now = 0;
             for (auto& meteor : glove->MeteorLOL->pool) {
                 if (!meteor || !meteor->activeInHierarchy()) continue;
                 ++now;
                 lowest = std::min(lowest, meteor->transform().position().y);
             }
             if (!pictured && now >= 3 && lowest < fightersHeight) {
                 T::Picture("meteor_shower");
                 pictured = true;
             }
             falling = std::max(falling, now);
         }
         EXPECT_GE(falling, 3) << "meteors in the air at once";
         EXPECT_LT(lowest, fightersHeight) << "no meteor came down to the fighters";
         engine::Handle<InfinityGauntlet> held(glove);
         engine::Handle<MeteoreApparition> spawner(glove->MeteorLOL.Get());
         for (int frame = 0; frame < 300 && held && held->Cooldown > InfinityGauntlet::kMeteorsEndAt - 2; ++frame)
             T::Frames(1);
         if (!held || !spawner) return;  // the meteors won the match and the arena was rebuilt
         EXPECT_FALSE(spawner->Enable) << "the shower stops with the glove's cooldown";
     }},
    {"RocketGloveDashStaysInTheArenaAndHits", 9,
     [](T&) {
         Gauntlet* gloves = T::HumanWeapon<Gauntlet>();
         ASSERT_NE(gloves, nullptr);
         const float healthBefore = T::Opponent()->healthBar->Hp;
         T::ArmAndRelease(T::TowardOpponent());
         EXPECT_LT(T::LargestJump(gloves->rb.Get(), 1.0), 4.0f) << "the gloves leap out of the arena in single steps";
         // A hard-hit fighter may tumble far; the fists must still end inside the arena's walls.
         EXPECT_LT(std::abs(gloves->transform().position().x), 31.0f);
         EXPECT_LT(T::Opponent()->healthBar->Hp, healthBefore) << "the dash and the launched fists hit nothing";
     }},
    {"ElectricSphereStiffensItsTarget", 24,
     [](T&) {
         Lancier* spear = T::HumanWeapon<Lancier>();
         ASSERT_NE(spear, nullptr);
         ASSERT_NE(spear->Montagne.Get(), nullptr);
         // A handle: the sphere may end the match, and the arena is rebuilt under it.
         engine::Handle<disemblr> shock = spear->Montagne->GetComponent<disemblr>();
         ASSERT_TRUE(shock) << "the sphere carries no shock";
         engine::Handle<engine::Rigidbody2D> target = T::Opponent()->Torso1;
         // Held up, the spear knocks nobody out before the throw; the flick aims the sphere.
         T::ArmThenFlick({0.0f, 1.0f}, &T::TowardOpponent);
         ASSERT_TRUE(target) << "the opponent left the match before the throw";
         bool stiff = false;
         for (int frame = 0; frame < 60 && !stiff && target && shock; ++frame) {
             T::Frames(1);
             const engine::Rigidbody2D* torso = target.Get();
             stiff = shock && shock->Eletric && torso && torso->HasConstraint(engine::RigidbodyConstraints2D::FreezeRotation);
         }
         EXPECT_TRUE(stiff) << "the electric sphere did not stiffen its target";
         if (!stiff) return;
         T::Picture("electric_sphere_shock");
         T::Seconds(2.0);
         ASSERT_TRUE(target) << "the opponent is gone";
         EXPECT_FALSE(target->HasConstraint(engine::RigidbodyConstraints2D::FreezeRotation)) << "the shock wears off";
     }},
    {"AxeLeapsEndInOneGroundShockEach", 19,
     [](T&) {
         Hache* axe = T::HumanWeapon<Hache>();
         ASSERT_NE(axe, nullptr);
         engine::Handle<engine::GameObject> shock = axe->Montagne;
         ASSERT_TRUE(shock) << "the axe has no ground shock";
         engine::Handle<Hache> held(axe);
         // Leaps toward the opponent and away, with the stick let go during the leap or still
         // steering: the head that rests on the ground before the leap, or lands with the arm
         // pulling along the stick, still shocks the ground once.
         const struct {
             bool towardOpponent;
             bool steering;
         } leaps[] = {{true, false}, {false, false}, {true, true}, {false, true}};
         for (const auto& leap : leaps) {
             ASSERT_TRUE(held && shock) << "the match ended during the leaps";
             const engine::Vec2 aim = leap.towardOpponent ? T::TowardOpponent() : engine::Vec2{-T::TowardOpponent().x, 0.2f};
             T::ArmAndRelease(aim);
             int shocks = 0;
             bool wasOut = false;
             for (int frame = 0; frame < 300 && held && shock && held->Cooldown > 0; ++frame) {
                 if (leap.steering) {
                     RightJoystick* stick = T::Manager()->rightJoystick.Get();
                     const engine::Vec2 pushed = aim.Normalized() * RightJoystick::kMaxInput;
                     stick->inputVector = {pushed.x, pushed.y, 0.0f};
                     stick->IsTouching = true;
                 }
                 T::Frames(1);
                 const bool out = shock && shock->activeInHierarchy();
                 if (out && !wasOut && ++shocks == 1) T::Picture("axe_ground_shock");
                 wasOut = out;
             }
             RightJoystick* stick = T::Manager()->rightJoystick.Get();
             stick->inputVector = {};
             stick->IsTouching = false;
             ASSERT_TRUE(held) << "the match ended during a leap";
             EXPECT_EQ(shocks, 1) << "ground shocks of a leap " << (leap.towardOpponent ? "toward" : "away from")
                                  << " the opponent, " << (leap.steering ? "steering" : "stick let go");
         }
     }},
    {"GrapplingHookSticksAndReelsTheFighterIn", 3,
     [](T&) {
         grappin* hook = T::HumanWeapon<grappin>();
         ASSERT_NE(hook, nullptr);
         ASSERT_NE(hook->filDuGrappin.Get(), nullptr) << "the hook has no rope";
         // Up at the far wall, over the opponent's head: a long rope and a long pull.
         T::ArmAndRelease({T::TowardOpponent().x, 0.6f});
         const std::string state = "warm-up " + std::to_string(hook->timeFirsAtt) + ", cooldown " +
                                   std::to_string(hook->Cooldown) + ", in hand " + std::to_string(hook->isGrab) +
                                   ", flight " + std::to_string(hook->timeGrab);
         bool ropeShown = false;
         int pull = 0;
         float closest = 1e9f;
         for (int frame = 0; frame < 300; ++frame) {
             T::Frames(1);
             if (engine::LineRenderer* rope = hook->filDuGrappin.Get()) ropeShown = ropeShown || rope->enabled();
             if (hook->GrabCount > 0 && pull == 0) T::Picture("grappling_hook_stuck");
             pull = std::max(pull, hook->GrabCount);
             if (hook->GrabCount > 0) closest = std::min(closest, hook->Distance);
         }
         EXPECT_TRUE(ropeShown) << "no rope while the hook is out; after the release: " << state;
         EXPECT_GT(pull, 0) << "the hook never stuck";
         EXPECT_LT(closest, 3.0f) << "the fighter was not reeled in";
         EXPECT_TRUE(hook->isGrab) << "the hook is back in the hand";
     }},
    {"PaintBrushInkTiesHardensOrFalls", 30,
     [](T&) {
         Pinceau* brush = T::HumanWeapon<Pinceau>();
         ASSERT_NE(brush, nullptr);
         ASSERT_NE(brush->Encre.Get(), nullptr);
         engine::Handle<Encre> ink = brush->Encre->GetComponent<Encre>();
         ASSERT_TRUE(ink);
         // Held up, the brush strikes nobody before the stroke; the flick aims the ink.
         T::ArmThenFlick({0.0f, 1.0f}, &T::TowardOpponent);
         int outcome = Encre::Flying;
         for (int frame = 0; frame < 60 && outcome == Encre::Flying && ink; ++frame) {
             T::Frames(1);
             if (ink) outcome = ink->state;
             if (frame == 2) T::Picture("paint_brush_stroke");
         }
         ASSERT_TRUE(ink) << "the arena was rebuilt before the ink landed";
         ASSERT_NE(outcome, Encre::Flying) << "the ink blob neither tied, hardened nor fell";
         if (CustomEffectsManager* registry = CustomEffectsManager::instance.Get()) {
             EXPECT_EQ(ink->Solid, registry->brushEffect) << "the human's ink hardens into the registry's pieces";
         }
         // What the ink became is checked in the step it became it: a fighter tied by the ink may
         // be beaten and gone a moment later.
         if (outcome == Encre::Linked) {
             engine::Rigidbody2D* tied = ink->CorpsGrab.Get();
             ASSERT_NE(tied, nullptr) << "the ink tied nothing";
             EXPECT_TRUE(tied->gameObject().layer() == 11 || tied->gameObject().layer() == 12)
                 << "the ink tied " << tied->gameObject().Path() << ", not the opponent";
             auto* rope = ink->Pinceau ? ink->Pinceau->GetComponent<engine::DistanceJoint2D>() : nullptr;
             ASSERT_NE(rope, nullptr) << "the brush has no tie";
             EXPECT_TRUE(rope->enabled()) << "the brush's tie is off";
             EXPECT_EQ(rope->connectedBody.Get(), tied) << "the brush is not tied to the body the ink holds";
             T::Picture("paint_brush_ink");
             return;
         }
         int piecesOut = 0;
         for (int frame = 0; frame < 3 && piecesOut == 0; ++frame) {
             for (auto& piece : ink->Solid) piecesOut += piece && piece->activeInHierarchy() ? 1 : 0;
             if (piecesOut == 0) T::Frames(1);
         }
         T::Picture("paint_brush_ink");
         EXPECT_EQ(piecesOut, 1) << "no ink piece shows what the blob became (state " << outcome << ")";
     }},
};

TEST_P(SpecialsInMatch, FiresInAMatch) {
    StartWith(GetParam().number);
    GetParam().play(*this);
}

INSTANTIATE_TEST_SUITE_P(ShippedWeapons, SpecialsInMatch, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SpecialCase>& info) { return info.param.weapon; });

}  // namespace
}  // namespace Tumblekin
