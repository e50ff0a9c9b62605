/*
 * Plays the duel through the game's own scenes with scripted input. Both tests enter by the same
 * helper, which resets input, registers a headless input system, boots the main menu and opens the
 * duel through its launcher. They then steer with sticks or the back button and let frames pass
 * before reading the result, since input and scene changes take effect as frames run.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "fighters/Player.h"
#include "match/MatchSceneFixture.h"
#include "weapons/DuelLauncher.h"
#include "weapons/DuelMatch.h"

namespace Tumblekin {
namespace {

// The duel entered from the main menu, as a player reaches it.
class DuelScene : public MatchScene {
protected:
    DuelMatch* EnterDuel() {
        engine::Input::Reset();
        engine::Runtime::Get().AddSystem(&input_);
        Boot();
        DuelLauncher* launcher = engine::FindObjectOfType<DuelLauncher>(true);
        EXPECT_NE(launcher, nullptr) << "the main menu has a DUEL button";
        // gtest's ASSERT macros cannot be used in a function that returns a value, so the helper
        // returns null and its callers assert on it.
        if (!launcher) return nullptr;
        launcher->OpenDuel();
        Frames(3);
        EXPECT_EQ(engine::Runtime::Get().ActiveSceneName(), "Duel");
        return engine::FindObjectOfType<DuelMatch>();
    }
    // The runtime is given only a pointer to this, so it has to live as long as frames are run.
    engine::InputSystem input_{engine::InputSystem::Source::Headless};
};

struct DefeatCase {
    int loserSide;
    bool blueBannerShown;
    bool redBannerShown;
};

TEST_F(DuelScene, BothSticksStartTheFightAndTheFallenSideLosesTheBanner) {
    for (const DefeatCase c : {DefeatCase{2, true, false}, DefeatCase{1, false, true}}) {
        // Run by hand so that the second duel starts afresh. gtest's own calls still surround the
        // whole test, so SetUp and TearDown must each stand being run twice in a row.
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

        // Side 1 is blue and side 2 is red. In the first case red is struck, so the winner is 1
        // and only the blue banner shows.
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

}  // namespace
}  // namespace Tumblekin
