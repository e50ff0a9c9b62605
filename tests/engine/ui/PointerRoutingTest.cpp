/*
 * Checks which object receives a press, and that the rest of the gesture follows it. The fixture
 * lays out two overlapping listening panels whose events go into one shared log as "name event",
 * so comparing the whole log checks receiver, order and absence of extra events together. Most
 * tests feed the event system through the pointer simulator; the last one runs input and UI
 * systems through real frames. Captured pointers outlive a single test, so the event system is
 * reset before and after.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIPointerSimulator.h"
#include "engine/ui/UISystem.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

class PointerRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Log on its own means the string vector alias here, so the logger needs its qualified
        // name.
        engine::Log::SetQuiet(true);
        EventSystem::Reset();
        // Two overlapping panels: "Below" was made first, so "Above" lies on top.
        below_ = scene_.Box("Below", scene_.canvas, {100, 100}, {400, 400});
        // "Below" covers 100 to 500 on both axes and "Above" 300 to 700, so they share the square
        // from 300 to 500.
        above_ = scene_.Box("Above", scene_.canvas, {300, 300}, {400, 400});
        scene_.Listen(below_);
        scene_.Listen(above_);
    }
    void TearDown() override { EventSystem::Reset(); }

    // Inside both panels; kBelowOnly is inside "Below" alone.
    static constexpr Vec2 kOverlap{400, 400};
    static constexpr Vec2 kBelowOnly{150, 150};
    UIScene scene_;
    GameObject* below_ = nullptr;
    GameObject* above_ = nullptr;
};

TEST_F(PointerRoutingTest, LaterSiblingTakesThePressWhereTheyOverlap) {
    UIPointerSimulator::Tap(kOverlap);
    UIPointerSimulator::Tap(kBelowOnly);
    // A tap gives down, up and click, in that order, all to the same object.
    EXPECT_EQ(scene_.log, (Log{"Above down", "Above up", "Above click", "Below down", "Below up", "Below click"}));
}

TEST_F(PointerRoutingTest, ADeeperObjectLiesOverItsParentAndPassesThePressUp) {
    // A label inside "Below" that handles nothing itself: the press goes to the
    // nearest parent that does, even though "Below" is under "Above" elsewhere.
    GameObject* label = scene_.Box("Label", below_, {0, 0}, {100, 100});
    (void)label;
    // (150, 150) is inside the label, which spans 100 to 200 on screen, so the press does meet the
    // label first.
    UIPointerSimulator::Tap(kBelowOnly);
    EXPECT_EQ(scene_.log, (Log{"Below down", "Below up", "Below click"}));

    scene_.log.clear();
    GameObject* badge = scene_.Box("Badge", below_, {250, 250}, {100, 100});  // reaches into the overlap
    scene_.Listen(badge);
    // Passing false keeps the local values instead of the place on screen, so the position is set
    // again for the new parent. 300 + 50 = 350 is where the badge was before; only its place in
    // the tree changes, and as a child it now lies over "Above".
    badge->transform().SetParent(&above_->transform(), false);
    badge->GetComponent<RectTransform>()->anchoredPosition = {50, 50};  // (350..450) on screen
    UIPointerSimulator::Tap(kOverlap);
    EXPECT_EQ(scene_.log, (Log{"Badge down", "Badge up", "Badge click"}));
}

TEST_F(PointerRoutingTest, GroupsThatDoNotBlockAndNonTargetsLetPressesThrough) {
    struct Case {
        const char* what;
        bool groupBlocks;
        bool raycastTarget;
        bool groupOnParent;
        const char* receiver;
    } cases[] = {
        {"blocking group", true, true, false, "Above"},
        {"group that does not block", false, true, false, "Below"},
        {"image that is no raycast target", true, false, false, "Below"},
        {"a parent's group that does not block", false, true, true, "Below"},
    };
    for (const Case& c : cases) {
        scene_.log.clear();
        GameObject* groupHost = above_;
        if (c.groupOnParent) {
            // The holder is stretched over the whole canvas, so "Above" stays in the same place on
            // screen when it moves under it. Being the newest child, the holder also keeps "Above"
            // on top.
            groupHost = CreateGameObject("Holder", &scene_.canvas->transform());
            auto* rect = groupHost->AddComponent<RectTransform>();
            rect->anchorMin = {0, 0};
            rect->anchorMax = {1, 1};
            rect->sizeDelta = {0, 0};
            above_->transform().SetParent(&groupHost->transform(), false);
        }
        auto* group = groupHost->AddComponent<CanvasGroup>();
        group->blocksRaycasts = c.groupBlocks;
        above_->GetComponent<UIImage>()->raycastTarget = c.raycastTarget;
        UIPointerSimulator::Press(kOverlap);
        ASSERT_FALSE(scene_.log.empty()) << c.what;
        // Only the press is compared, since that is where the receiver is chosen.
        EXPECT_EQ(scene_.log.front(), std::string(c.receiver) + " down") << c.what;
        // Frees the pointer, so the next case starts with a new press.
        UIPointerSimulator::Release();
        // Undo for the next case.
        group->blocksRaycasts = true;
        // The groups pile up, as the first three cases add one to the same object. Each is made
        // harmless here, or the second case's non-blocking group would still act in the third.
        group->SetEnabled(false);
        above_->GetComponent<UIImage>()->raycastTarget = true;
    }
}

TEST_F(PointerRoutingTest, ATopmostImageWithoutHandlerStillShieldsWhatIsBelow) {
    // A dialog's backdrop catches presses so the menu under it cannot be used.
    scene_.Box("Backdrop", scene_.canvas, {0, 0}, {1920, 1080});
    UIPointerSimulator::Tap(kBelowOnly);
    EXPECT_TRUE(scene_.log.empty());
    // The simulator's default pointer is 0. A press that no handler took must not leave it
    // captured.
    EXPECT_FALSE(EventSystem::IsPointerCaptured(0));
}

TEST_F(PointerRoutingTest, DragAndReleaseStayWithThePressedObjectAnywhere) {
    PointerRecorder* recorder = below_->GetComponent<PointerRecorder>();
    UIPointerSimulator::Press(kBelowOnly, 3);
    EXPECT_TRUE(EventSystem::IsPointerCaptured(3));
    // The move from (150, 150) to (1500, 900) is split into 2 steps of (675, 375). That gives two
    // drag events, and the last delta is one step and not the whole way.
    UIPointerSimulator::Drag({1500, 900}, 3, 2);
    EXPECT_EQ(recorder->last.pointerId, 3);
    EXPECT_EQ(recorder->last.pressPosition, kBelowOnly);
    EXPECT_EQ(recorder->last.position, (Vec2{1500, 900}));
    EXPECT_EQ(recorder->last.delta, (Vec2{675, 375})) << "movement since the previous event";
    UIPointerSimulator::Release(3);
    // Released far away: no click.
    EXPECT_EQ(scene_.log, (Log{"Below down", "Below drag", "Below drag", "Below up"}));
}

TEST_F(PointerRoutingTest, SmallMovesBelowTheDragThresholdStillClick) {
    UIPointerSimulator::Press(kBelowOnly);
    // The move is 5 pixels long (4, 3), which sends no drag event and keeps the click.
    UIPointerSimulator::Drag(kBelowOnly + Vec2{4, 3});
    UIPointerSimulator::Release();
    EXPECT_EQ(scene_.log, (Log{"Below down", "Below up", "Below click"}));
}

TEST_F(PointerRoutingTest, HigherCanvasSortingOrderLiesOnTopWhateverItsAge) {
    GameObject* overlay = CreateGameObject("Overlay");
    // The order -1 puts the new canvas under the older one; raising it to 5 below turns that
    // round. The popup fills the screen, so it lies at the tapped point both times.
    overlay->AddComponent<Canvas>()->sortingOrder = -1;
    scene_.Listen(scene_.Box("Popup", overlay, {0, 0}, {1920, 1080}));
    UIPointerSimulator::Tap(kBelowOnly);
    EXPECT_EQ(scene_.log.front(), "Below down") << "the older canvas has the higher order";
    scene_.log.clear();
    overlay->GetComponent<Canvas>()->sortingOrder = 5;
    UIPointerSimulator::Tap(kBelowOnly);
    EXPECT_EQ(scene_.log.front(), "Popup down");
}

TEST_F(PointerRoutingTest, TwoFingersAreRoutedIndependently) {
    UIPointerSimulator::Press(kBelowOnly, 1);
    UIPointerSimulator::Press({650, 650}, 2);  // "Above" only
    // The first finger lifts while the second is still down; "Above" must get nothing until its
    // own finger is released.
    UIPointerSimulator::Release(1);
    UIPointerSimulator::Release(2);
    EXPECT_EQ(scene_.log, (Log{"Below down", "Above down", "Below up", "Below click", "Above up", "Above click"}));
}

TEST_F(PointerRoutingTest, InactiveAndDestroyedObjectsTakeNothing) {
    above_->SetActive(false);
    UIPointerSimulator::Tap(kOverlap);
    EXPECT_EQ(scene_.log.front(), "Below down");
    scene_.log.clear();
    UIPointerSimulator::Press(kBelowOnly);
    // Destroyed while it holds the pointer: the drag and the release must then reach nobody, and
    // must not touch the dead object. The log can still be read because the scene owns it.
    Runtime::Get().DestroyImmediate(below_);
    UIPointerSimulator::Drag({900, 900});
    UIPointerSimulator::Release();
    EXPECT_EQ(scene_.log, (Log{"Below down"}));
}

// The whole path from the input module: fingers become pointers by their ids.
TEST_F(PointerRoutingTest, TouchesFromTheInputModuleReachTheUI) {
    InputSystem input(InputSystem::Source::Headless);
    UISystem ui;
    Runtime::Get().AddSystem(&input);
    Runtime::Get().AddSystem(&ui);
    Input::SetScreenSize({1920, 1080});
    const int finger = ScriptedInput::Press(kBelowOnly);
    // The scripted touch is picked up when a frame runs, so each change gets a frame of its own.
    Runtime::Get().Frame(1.0 / 60.0);
    ScriptedInput::Move(finger, {1000, 1000});
    Runtime::Get().Frame(1.0 / 60.0);
    ScriptedInput::Release(finger);
    Runtime::Get().Frame(1.0 / 60.0);
    // One more frame after the release shows that no late event follows.
    Runtime::Get().Frame(1.0 / 60.0);
    // Both systems are locals that the runtime knows by address, so they must be taken out before
    // they go out of scope.
    Runtime::Get().RemoveSystem(&ui);
    Runtime::Get().RemoveSystem(&input);
    Input::Reset();
    // No click, because (1000, 1000) is outside "Below", which ends at 500.
    EXPECT_EQ(scene_.log, (Log{"Below down", "Below drag", "Below up"}));
}

}  // namespace
}  // namespace engine::test
