#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "match/MatchSceneFixture.h"

namespace Tumblekin {
namespace {

using engine::Key;
using engine::Vec2;

struct HeldFromStart {
    const char* mode;
    void (CustomGameManager::*entry)();
    std::vector<Key> keys;  // empty: one tap to start, then nothing
    unsigned seed;
};

// The main scene played through the input system, as the window plays it: keys, fingers and the
// mouse become touches, touches reach the aim stick, the stick steers the human fighter.
class AimStickMatch : public MatchScene {
protected:
    void SetUp() override {
        MatchScene::SetUp();
        engine::Input::Reset();
        engine::Runtime::Get().AddSystem(&input_);
        engine::Runtime::Get().AddSystem(&ui_);
    }
    void TearDown() override {
        engine::ScriptedInput::ReleaseAll();
        engine::Runtime::Get().RemoveSystem(&ui_);
        engine::Runtime::Get().RemoveSystem(&input_);
        engine::Input::Reset();
        MatchScene::TearDown();
    }

    static RightJoystick* Stick() { return Manager()->rightJoystick.Get(); }
    static engine::RectTransform* StickRect() { return Stick()->GetComponent<engine::RectTransform>(); }
    static PlayerDirection* HumanAim() { return Arena()->Player1->playerDirection.Get(); }
    static bool MatchOver() { return Manager()->isGameOver; }

    static void Hold(const std::vector<Key>& keys) {
        for (Key k : keys) engine::ScriptedInput::PressKey(k);
    }
    static void Let(const std::vector<Key>& keys) {
        for (Key k : keys) engine::ScriptedInput::ReleaseKey(k);
    }

    // Game seconds until the match is decided, or `limit` if it is not.
    static double PlayUntilDecided(double limit) {
        const double start = engine::Time::time();
        while (!MatchOver() && engine::Time::time() - start < limit) Frames(30);
        return engine::Time::time() - start;
    }

    // Plays one mode from its menu button with the keys held from the FIGHT! tap on (no keys:
    // one tap, then nothing) and gives the game seconds until the match is decided.
    double PlayHeld(const HeldFromStart& c) {
        SetUp();
        Store(StoreKeys::PlayerLevel, 40);
        engine::Random::Seed(c.seed);
        Boot();
        StartMatch(c.entry);
        if (c.keys.empty()) {
            Hold({Key::Right});
            Frames(3);
            Let({Key::Right});
        } else {
            Hold(c.keys);
        }
        Frames(3);
        EXPECT_TRUE(Manager()->gameStarted) << c.mode;
        const double seconds = PlayUntilDecided(181.0);
        std::cout << c.mode << " seed " << c.seed << " keys " << c.keys.size() << ": decided after " << seconds
                  << " s\n";
        TearDown();
        return seconds;
    }
};

struct KeyHold {
    std::vector<Key> keys;
    Vec2 aim;  // the direction the keys point
};

// The fighter aims the way the keys point. An upward aim is gated off while the fighter has been
// off the ground for a while, so only its sign is asked for upwards.
bool AimFollows(Vec2 direction, Vec2 wanted) {
    if (std::abs(direction.Length() - 1.0f) > 1e-3f && direction.Length() > 1e-3f && wanted.y <= 0.0f) return false;
    const bool xMatches = wanted.x == 0.0f ? std::abs(direction.x) < 1e-3f : direction.x * wanted.x > 0.0f;
    const bool yMatches = wanted.y < 0.0f ? direction.y < 0.0f : wanted.y > 0.0f ? direction.y >= 0.0f
                                                                                 : std::abs(direction.y) < 1e-3f;
    return xMatches && yMatches;
}

TEST_F(AimStickMatch, AOneOnOnePlayedOnTheKeysAimsAtEveryHoldFromTheFightTapToThePayout) {
    Boot();
    const int cashBefore = engine::Prefs::GetInt(StoreKeys::Cash, CustomConstants::cash);
    StartMatch(&CustomGameManager::StartGameTwoPlayers);
    ASSERT_FALSE(Manager()->gameStarted);
    ASSERT_TRUE(Shown(Manager()->FightImage)) << "FIGHT! waits for the first touch of the stick";

    const std::vector<KeyHold> holds = {
        {{Key::Right}, {1, 0}},          {{Key::Left}, {-1, 0}},          {{Key::Down}, {0, -1}},
        {{Key::Right, Key::Down}, {1, -1}}, {{Key::Left, Key::Up}, {-1, 1}}, {{Key::D}, {1, 0}},
        {{Key::A, Key::S}, {-1, -1}},    {{Key::Right, Key::Up}, {1, 1}},
    };
    int holdsTried = 0, holdsAimed = 0, framesHeld = 0, framesReached = 0;
    std::string misses;
    const double start = engine::Time::time();
    for (size_t i = 0; !MatchOver() && engine::Time::time() - start < 200.0; ++i) {
        const KeyHold& hold = holds[i % holds.size()];
        Hold(hold.keys);
        Frames(12);
        if (i == 0) {
            EXPECT_TRUE(Manager()->gameStarted) << "the first hold is the FIGHT! tap";
            EXPECT_FALSE(Shown(Manager()->FightImage));
        }
        if (!MatchOver() && Arena()->Player1) {
            ++holdsTried;
            const Vec2 aim = HumanAim()->direction;
            if (AimFollows(aim, hold.aim)) {
                ++holdsAimed;
            } else {
                misses += " hold " + std::to_string(i) + " aimed (" + std::to_string(aim.x) + ", " +
                          std::to_string(aim.y) + ");";
            }
            const engine::Rect screen = StickRect()->GetScreenRect();
            const Vec2 size = engine::Input::screenSize();
            EXPECT_TRUE(screen.x >= 0 && screen.y >= 0 && screen.x + screen.width <= size.x &&
                        screen.y + screen.height <= size.y)
                << "the stick stays on the screen, hold " << i;
        }
        for (int f = 0; f < 28 && !MatchOver(); ++f) {
            Frames(1);
            if (MatchOver()) break;
            ++framesHeld;
            if (Stick()->IsTouching && Stick()->inputVector.xy().Length() > 0.2f) ++framesReached;
        }
        Let(hold.keys);
        Frames(4);
    }
    ASSERT_TRUE(MatchOver()) << "the match is decided within the time a match may take";
    EXPECT_GT(holdsTried, 3);
    EXPECT_EQ(holdsAimed, holdsTried) << misses;
    EXPECT_EQ(framesReached, framesHeld) << "a held key reaches the stick in every frame it is held";
    std::cout << "keys held in " << framesHeld << " frames, the stick deflected in " << framesReached << "\n";

    Seconds(1.5);
    EXPECT_GT(engine::Prefs::GetInt(StoreKeys::Cash, -1), cashBefore) << "the payout is in the store";
}

// Fingers and the mouse press wherever the player's thumb lands, edges and corners too; every press
// finds the stick under it and the stick stays whole on the screen for the next one.
TEST_F(AimStickMatch, EveryPressOfAFingerOrTheMouseReachesTheStickAndLeavesItOnTheScreen) {
    Boot();
    StartMatch(&CustomGameManager::StartGameTwoPlayers);
    const Vec2 size = engine::Input::screenSize();
    const std::vector<Vec2> presses = {
        {size.x * 0.8f, size.y * 0.3f}, {size.x - 2.0f, 2.0f},           {size.x * 0.4f, size.y * 0.1f},
        {size.x - 1.0f, size.y * 0.75f}, {size.x * 0.36f, size.y * 0.79f}, {size.x * 0.6f, size.y * 0.5f},
    };
    for (bool mouse : {false, true}) {
        for (size_t i = 0; i < presses.size() * 3; ++i) {
            const Vec2 at = presses[i % presses.size()];
            const Vec2 offset{40.0f, 25.0f};
            int finger = -1;
            if (mouse) {
                engine::ScriptedInput::MoveMouse(at);
                engine::ScriptedInput::PressMouseButton(0);
                Frames(2);
                engine::ScriptedInput::MoveMouse(at + offset);
            } else {
                finger = engine::ScriptedInput::Press(at);
                Frames(2);
                engine::ScriptedInput::Move(finger, at + offset);
            }
            Frames(3);
            const std::string where = (mouse ? "mouse press " : "finger press ") + std::to_string(i);
            EXPECT_TRUE(Stick()->IsTouching) << where;
            const engine::Rect rect = StickRect()->GetScreenRect();
            const Vec2 fromCentre = at + offset - rect.Center();
            const Vec2 input = Stick()->inputVector.xy();
            EXPECT_GT(Vec2::Dot(input.Normalized(), fromCentre.Normalized()), 0.99f)
                << where << " aims from the stick's centre to the finger";
            EXPECT_TRUE(rect.x >= -0.5f && rect.y >= -0.5f && rect.x + rect.width <= size.x + 0.5f &&
                        rect.y + rect.height <= size.y + 0.5f)
                << where << " leaves the stick at " << rect.x << ", " << rect.y;
            if (mouse) {
                engine::ScriptedInput::ReleaseMouseButton(0);
            } else {
                engine::ScriptedInput::Release(finger);
            }
            Frames(2);
            EXPECT_FALSE(Stick()->IsTouching) << where;
        }
    }
}


// Whatever the player does, the match is decided: a fighter held out of reach, an idle one, and
// computer fighters stuck against each other all come to an end.
TEST_F(AimStickMatch, OneKeyHeldFromTheStartEndsTheMatchWithinThreeMinutes) {
    using M = CustomGameManager;
    const std::vector<HeldFromStart> cases = {
        {"TwoPlayerMode", &M::StartGameTwoPlayers, {Key::Up}, 7},
        {"TwoPlayerMode", &M::StartGameTwoPlayers, {Key::Left}, 7},
        {"TwoPlayerMode", &M::StartGameTwoPlayers, {}, 7},
        {"TwoPlayerMode", &M::StartGameTwoPlayers, {Key::Down}, 3},
        {"ThreePlayerMode", &M::StartGameThreePlayers, {Key::Up}, 5},
        {"ThreePlayerMode", &M::StartGameThreePlayers, {}, 5},
        {"FourPlayerMode", &M::StartGameFourPlayers, {Key::Right}, 5},
        {"BossMode", &M::StartBossMode, {Key::Up}, 5},
    };
    for (const HeldFromStart& c : cases) {
        const double seconds = PlayHeld(c);
        EXPECT_LE(seconds, 180.0) << c.mode << " seed " << c.seed << " with " << c.keys.size() << " keys held";
    }
}

// Fights that once never ended: the human fighter hung on an arena wall, pressed there by its own
// aim, out of every opponent's reach; or its shield bubble pinned an opponent's limbs. Such a fight
// may well last into the sudden death (from 120 s), which is there for it; it is decided by the
// end of the 180 s a match may take.
TEST_F(AimStickMatch, AFighterHeldAgainstTheWallOrUnderItsShieldIsDecidedWithinTheMatchTime) {
    using M = CustomGameManager;
    const std::vector<HeldFromStart> cases = {
        {"TwoPlayerMode", &M::StartGameTwoPlayers, {Key::Up}, 10},
        {"TwoPlayerMode", &M::StartGameTwoPlayers, {Key::Down}, 7},
        {"ThreePlayerMode", &M::StartGameThreePlayers, {Key::Left}, 5},
        {"FourPlayerMode", &M::StartGameFourPlayers, {Key::Left}, 5},
        {"BossMode", &M::StartBossMode, {Key::Right}, 7},
    };
    for (const HeldFromStart& c : cases) {
        const double seconds = PlayHeld(c);
        EXPECT_LE(seconds, 180.0) << c.mode << " seed " << c.seed << " with " << c.keys.size() << " keys held";
    }
}

}  // namespace
}  // namespace Tumblekin
