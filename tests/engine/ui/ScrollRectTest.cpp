/*
 * Plays taps and swipes against a scrolling list and checks how far the content moved, which cards
 * were clicked and what the draw list clips. The fixture builds a view, a taller column and six
 * buttons that append their index to clicked_, which the tests read back. Positions are in screen
 * pixels with y pointing up.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIPointerSimulator.h"

namespace engine::test {
namespace {

// A shop list: a 400x300 view at (100, 100) over a 900 tall column of cards.
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventSystem::Reset();
        GameObject* view = scene_.Box("List", scene_.canvas, {100, 100}, {400, 300});
        scroll_ = view->AddComponent<ScrollRect>();
        GameObject* column = CreateGameObject("Content", &view->transform());
        content_ = column->AddComponent<RectTransform>();
        // Anchor and pivot both sit on the top edge, so anchoredPosition.y is 0 at rest and equals
        // the distance scrolled as the column moves up.
        content_->anchorMin = {0, 1};
        content_->anchorMax = {1, 1};
        content_->pivot = {0.5f, 1};
        content_->sizeDelta = {0, 900};
        scroll_->content = content_;
        for (int i = 0; i < 6; ++i) {
            // Corners count from the column's bottom, which rests at screen y 400 - 900 = -500.
            // Card 0 starts at 900 - 150 + 10 = 760, so it covers screen y 260 to 390.
            GameObject* card = scene_.Box("Card" + std::to_string(i), column, {20, 900 - 150.0f * (i + 1) + 10}, {360, 130});
            card->AddComponent<Button>()->AddListener([this, i] { clicked_.push_back(i); });
        }
    }
    void TearDown() override { EventSystem::Reset(); }

    void Swipe(Vec2 from, Vec2 to) {
        UIPointerSimulator::Press(from);
        UIPointerSimulator::Drag(to, 0, 10);
        UIPointerSimulator::Release();
    }

    UIScene scene_;
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
    std::vector<int> clicked_;
};

TEST_F(ScrollRectTest, DraggingFromACardScrollsTheListWithoutClickingIt) {
    const Vec2 onFirstCard{300, 330};
    UIPointerSimulator::Tap(onFirstCard);
    EXPECT_EQ(clicked_, (std::vector<int>{0}));
    // The swipe ends at y 530, above the view's top edge at 400, and must still scroll the full
    // 200.
    Swipe(onFirstCard, onFirstCard + Vec2{0, 200});
    EXPECT_NEAR(content_->anchoredPosition.y, 200.0f, 1e-3f);
    EXPECT_EQ(clicked_, (std::vector<int>{0})) << "the swipe must not click the card it started on";
    // The second card (screen 110..240 at rest) is now at 310..440.
    UIPointerSimulator::Tap({300, 380});
    EXPECT_EQ(clicked_.back(), 1);
}

TEST_F(ScrollRectTest, TheListStopsAtItsEnds) {
    Swipe({300, 200}, {300, 150});
    EXPECT_NEAR(content_->anchoredPosition.y, 0.0f, 1e-3f) << "cannot pull the top down";
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.0f);
    // Each swipe asks for 270 and the range is 900 - 300 = 600, so the third one reaches the end
    // and the fourth must add nothing.
    for (int i = 0; i < 4; ++i) Swipe({300, 120}, {300, 390});
    EXPECT_NEAR(content_->anchoredPosition.y, 600.0f, 1e-3f) << "900 of content in a 300 view";
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0.0f);
    // The normalized position falls from 1 at the top to 0 at the bottom, so 0.5 gives (1 - 0.5) *
    // 600 = 300.
    scroll_->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content_->anchoredPosition.y, 300.0f, 1e-3f);
}

TEST_F(ScrollRectTest, CardsOutsideTheViewAreClippedAndCannotBePressed) {
    DrawList list;
    RenderSystem::BuildDrawList(list, Screen::size());
    int clipped = 0;
    for (const DrawItem& item : list.items) {
        if (!item.clipped) continue;
        ++clipped;
        EXPECT_EQ(item.clip, (Rect{100, 100, 400, 300}));
    }
    // Cards 2 to 5 lie wholly below the view yet still count here: they stay in the draw list and
    // rely on the clip rectangle to hide them.
    EXPECT_EQ(clipped, 6) << "every card is drawn inside the view only";
    // The third card lies below the view's bottom edge (screen y -40..90).
    const Vec2 belowTheView{300, 60};
    UIPointerSimulator::Tap(belowTheView);
    EXPECT_TRUE(clicked_.empty());
}

}  // namespace
}  // namespace engine::test
