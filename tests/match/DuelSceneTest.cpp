#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "fighters/Player.h"
#include "fighters/RightJoystick.h"
#include "match/MatchSceneFixture.h"
#include "match/DuelLauncher.h"
#include "match/DuelMatch.h"
#include "weapons/EpeDoublePlayer.h"

namespace Tumblekin {
namespace {

// The duel entered from the main menu, as a player reaches it.
class DuelScene : public MatchScene {
protected:
    DuelMatch* EnterDuel() {
        engine::Input::Reset();
        engine::Runtime::Get().AddSystem(&input_);
        engine::Runtime::Get().AddSystem(&ui_);
        Boot();
        DuelLauncher* launcher = engine::FindObjectOfType<DuelLauncher>(true);
        EXPECT_NE(launcher, nullptr) << "the main menu has a DUEL button";
        if (!launcher) return nullptr;
        launcher->OpenDuel();
        Frames(3);
        EXPECT_EQ(engine::Runtime::Get().ActiveSceneName(), "Duel");
        return engine::FindObjectOfType<DuelMatch>();
    }
    void TearDown() override {
        engine::Runtime::Get().RemoveSystem(&ui_);
        engine::Runtime::Get().RemoveSystem(&input_);
        engine::Input::Reset();
        MatchScene::TearDown();
    }
};

struct DefeatCase {
    int loserSide;
    bool blueBannerShown;
    bool redBannerShown;
};

TEST_F(DuelScene, BothSticksStartTheFightAndTheFallenSideLosesTheBanner) {
    for (const DefeatCase c : {DefeatCase{2, true, false}, DefeatCase{1, false, true}}) {
        SetUp();
        DuelMatch* duel = EnterDuel();
        ASSERT_NE(duel, nullptr);
        EXPECT_TRUE(Manager()->gameStarted) << "the fighters' steering runs in the duel";
        EXPECT_FALSE(Manager()->transform().GetChild(0)->gameObject().activeSelf()) << "menu hidden";
        EXPECT_FALSE(duel->fightStarted);

        engine::ScriptedInput::SetStickDirection(0, {1.0f, 0.0f});
        engine::ScriptedInput::SetStickDirection(1, {-1.0f, 0.0f});
        Frames(30);
        EXPECT_TRUE(duel->fightStarted);

        const Player* loser = c.loserSide == 1 ? duel->blueFighter.Get() : duel->redFighter.Get();
        duel->OnStrike(loser, 1000.0f);
        EXPECT_EQ(duel->winner, c.loserSide == 1 ? 2 : 1);
        EXPECT_EQ(duel->blueWins->activeSelf(), c.blueBannerShown);
        EXPECT_EQ(duel->redWins->activeSelf(), c.redBannerShown);
        TearDown();
    }
}

TEST_F(DuelScene, BackLeavesForTheMainMenuWithTheMenuShown) {
    ASSERT_NE(EnterDuel(), nullptr);
    engine::ScriptedInput::PressBack();
    Frames(4);
    EXPECT_EQ(engine::Runtime::Get().ActiveSceneName(), "Main");
    EXPECT_EQ(engine::FindObjectOfType<DuelMatch>(), nullptr);
    EXPECT_FALSE(Manager()->gameStarted);
    EXPECT_TRUE(Shown(Manager()->mainMenu));
    EXPECT_TRUE(Manager()->transform().GetChild(0)->gameObject().activeSelf());
}

// A key drives its stick as a finger pushed to the stick's edge; a stick whose base followed such a
// finger walked a little further across the screen at every press.
TEST_F(DuelScene, TheKeysSteerBothSticksWithoutWalkingThemAway) {
    DuelMatch* duel = EnterDuel();
    ASSERT_NE(duel, nullptr);
    engine::RectTransform* leftStick = duel->leftStickArea.Get();
    ASSERT_NE(leftStick, nullptr);
    auto* rightStick = duel->rightJoystick->GetComponent<engine::RectTransform>();
    ASSERT_NE(rightStick, nullptr);
    const engine::Vec2 leftAt = leftStick->GetScreenRect().Center();
    const engine::Vec2 rightAt = rightStick->GetScreenRect().Center();
    for (int round = 0; round < 4; ++round) {
        for (engine::Key key : {engine::Key::D, engine::Key::W, engine::Key::Left, engine::Key::Up}) {
            engine::ScriptedInput::PressKey(key);
            Frames(3);
            engine::ScriptedInput::ReleaseKey(key);
            Frames(2);
        }
    }
    ASSERT_TRUE(duel->fightStarted);
    EXPECT_LT((leftStick->GetScreenRect().Center() - leftAt).Length(), 1.0f) << "the keys walked the left stick away";
    EXPECT_LT((rightStick->GetScreenRect().Center() - rightAt).Length(), 1.0f) << "the keys walked the right stick away";
}

// Two people share one keyboard: each sees their own keys until a first duel is won, and the
// pad lines while a pad is connected.
TEST_F(DuelScene, BothPlayersSeeTheirKeysUntilAFirstDuelIsWon) {
    DuelMatch* duel = EnterDuel();
    ASSERT_NE(duel, nullptr);
    ASSERT_TRUE(duel->keyHints);
    ASSERT_EQ(duel->padHints.size(), 2u);
    Frames(1);
    EXPECT_TRUE(duel->keyHints->activeInHierarchy()) << "the first duel shows the keys";
    for (const auto& pad : duel->padHints) EXPECT_FALSE(pad->activeInHierarchy()) << "no pad connected";
    engine::Input::SetGamepadCount(1);
    Frames(1);
    for (const auto& pad : duel->padHints) EXPECT_TRUE(pad->activeInHierarchy()) << "a pad is connected";
    engine::Input::SetGamepadCount(0);

    engine::ScriptedInput::PressKey(engine::Key::Left);
    Frames(3);
    engine::ScriptedInput::ReleaseKey(engine::Key::Left);
    Frames(2);
    ASSERT_TRUE(duel->fightStarted);
    EXPECT_TRUE(duel->keyHints->activeInHierarchy()) << "the keys stay through the first fight";
    duel->OnStrike(duel->redFighter.Get(), 1000.0f);
    Frames(1);
    EXPECT_FALSE(duel->keyHints->activeInHierarchy()) << "a won duel has taught the keys";
    EXPECT_EQ(engine::Prefs::GetInt(StoreKeys::DuelControlsShown, 0), 1);
    // The banner's advert break comes and goes; the banner and its rematch button stay.
    Seconds(2.0);
    ASSERT_EQ(engine::FindObjectOfType<DuelMatch>(), duel) << "the duel outlives the advert break";
    EXPECT_TRUE(duel->blueWins->activeInHierarchy());

    duel->OnClickRematch();
    Frames(3);
    duel = engine::FindObjectOfType<DuelMatch>();
    ASSERT_NE(duel, nullptr);
    EXPECT_FALSE(duel->fightStarted) << "a new duel";
    EXPECT_FALSE(duel->keyHints->activeInHierarchy()) << "the rematch goes without them";
}

}  // namespace
}  // namespace Tumblekin

namespace Tumblekin {
namespace {

// Waiting before the first touch used to leave both duel swords fully charged, and one held key
// then carried a thrust through the whole other figure, each limb a separate strike: the duel was
// over about a second after the first key. A moment of one key must not decide it.
TEST_F(DuelScene, AMomentOfOneHeldKeyNeitherFindsAChargedSwordNorDecidesTheDuel) {
    DuelMatch* duel = EnterDuel();
    ASSERT_NE(duel, nullptr);
    auto* blueSword = duel->blueFighter->GetComponentInChildren<EpeDoublePlayer>(true);
    ASSERT_NE(blueSword, nullptr);
    Seconds(6.0);
    EXPECT_EQ(blueSword->Propulsion, 0.0f) << "no charge before the fight";

    engine::ScriptedInput::PressKey(engine::Key::D);
    Frames(48);
    engine::ScriptedInput::ReleaseKey(engine::Key::D);
    Frames(90);
    EXPECT_TRUE(duel->fightStarted);
    EXPECT_EQ(duel->winner, 0);
    EXPECT_GT(duel->redHp, 0.5f);
}

// However many parts of a figure one pass of a blade touches, it scores once in the recovery time.
TEST_F(DuelScene, AStrikeCountsOnceWhileTheStruckFighterRecovers) {
    DuelMatch* duel = EnterDuel();
    ASSERT_NE(duel, nullptr);
    engine::ScriptedInput::SetStickDirection(0, {1.0f, 0.0f});
    Frames(3);
    ASSERT_TRUE(duel->fightStarted);
    for (int part = 0; part < 11; ++part) duel->OnStrike(duel->redFighter.Get(), 10.0f);
    EXPECT_FLOAT_EQ(duel->redHp, 1.0f - 10.0f * duel->damagePerStrength);
    Seconds(duel->strikeRecoverySeconds + 0.05);
    duel->OnStrike(duel->redFighter.Get(), 10.0f);
    EXPECT_FLOAT_EQ(duel->redHp, 1.0f - 20.0f * duel->damagePerStrength);
}

}  // namespace
}  // namespace Tumblekin
