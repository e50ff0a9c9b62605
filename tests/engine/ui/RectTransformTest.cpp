/*
 * Checks how anchors, pivot, position and size turn into a screen rectangle, and how screen points
 * turn back into local ones. A table of layouts with hand-worked results on a 1920x1080 screen
 * drives both directions, and single rows serve as starting points for the tests on nesting,
 * canvas scaling and resizing. Screen coordinates start at the bottom left with y pointing up.
 * Objects placed by earlier rows stay in the scene, which is harmless because siblings do not
 * affect each other's layout.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"

namespace engine::test {
namespace {

struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // x and y are the bottom-left corner.
    Rect screen;  // expected on a 1920x1080 screen
};

// Size is the anchor span times the parent's size, plus sizeDelta; the pivot then sits at the
// anchor point plus anchoredPosition. For "top bar" the width is 1920 - 100 = 1820, so x is 960 -
// 910 = 50. Its top edge is at 1080 - 10 = 1070, so y is 1070 - 80 = 990.
const LayoutCase kLayouts[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515, 100, 50}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1810, 1010, 100, 50}},
    {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1880, 1040}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-100, 80}, {50, 990, 1820, 80}},
    {"pivot top-left at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {200, 100}, {960, 440, 200, 100}},
    {"right column", {0.75f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {1440, 0, 480, 1080}},
};

class RectTransformTest : public ::testing::Test {
protected:
    // Adds a new child of the canvas for each call, named after the row.
    RectTransform* Place(const LayoutCase& c) {
        GameObject* object = CreateGameObject(c.what, &scene_.canvas->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        rect->anchoredPosition = c.anchoredPosition;
        rect->sizeDelta = c.sizeDelta;
        return rect;
    }
    UIScene scene_;
};

// Allows a hundredth of a pixel for float rounding, and names the row when a value is off.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    for (const LayoutCase& c : kLayouts) ExpectRect(Place(c)->GetScreenRect(), c.screen, c.what);
}

TEST_F(RectTransformTest, ScreenPointsConvertIntoTheRectanglesOwnSpace) {
    // Local space has the pivot at its origin: the screen rectangle's bottom-left
    // corner is at -pivot * size, its top-right at (1 - pivot) * size.
    for (const LayoutCase& c : kLayouts) {
        RectTransform* rect = Place(c);
        Vec2 local;
        ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*rect, {c.screen.x, c.screen.y}, nullptr, local));
        // For "pivot top-left at the centre", 200x100 with pivot (0, 1), this corner is (0, -100)
        // and the opposite one (200, 0).
        EXPECT_NEAR(local.x, -c.pivot.x * c.screen.width, 0.01f) << c.what;
        EXPECT_NEAR(local.y, -c.pivot.y * c.screen.height, 0.01f) << c.what;
        const Vec2 topRight{c.screen.x + c.screen.width, c.screen.y + c.screen.height};
        ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*rect, topRight, nullptr, local));
        EXPECT_NEAR(local.x, (1 - c.pivot.x) * c.screen.width, 0.01f) << c.what;
        EXPECT_NEAR(local.y, (1 - c.pivot.y) * c.screen.height, 0.01f) << c.what;
    }
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentsScaleAndRotation) {
    RectTransform* parent = Place(kLayouts[0]);  // 100x50 at the screen's centre
    // Scaling works around the pivot, here the middle. 100x50 becomes 200x100 about (960, 540), so
    // the corner moves to (860, 490).
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* childObject = CreateGameObject("child", &parent->transform());
    auto* child = childObject->AddComponent<RectTransform>();
    child->anchorMin = {0, 0};
    child->anchorMax = {1, 1};
    child->sizeDelta = {0, 0};
    ExpectRect(child->GetScreenRect(), {860, 490, 200, 100}, "child fills its doubled parent");

    Vec2 local;
    RectTransform::ScreenPointToLocalPointInRectangle(*child, {960 + 20, 540}, nullptr, local);
    EXPECT_NEAR(local.x, 10.0f, 1e-3f) << "20 screen pixels are 10 units inside a doubled parent";

    // The child now has its own quarter turn inside the doubled parent, so both must be undone: 20
    // pixels up becomes 10 units along local x.
    child->transform().SetLocalRotation(90.0f);
    RectTransform::ScreenPointToLocalPointInRectangle(*child, {960, 540 + 20}, nullptr, local);
    EXPECT_NEAR(local.x, 10.0f, 1e-3f) << "a quarter turn maps local x onto screen up";
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);

    // A zero scale on x puts all local x values on one line, so no single local point can be
    // worked out and the call must return false.
    child->transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(*child, {960, 540}, nullptr, local))
        << "a rectangle squashed flat cannot take a point";
}

TEST_F(RectTransformTest, CanvasScalesTheReferenceLayoutToTheScreen) {
    struct ScreenCase {
        int width, height;
        // The expected scale is the square root of (width / 1920) * (height / 1080). For 1920x540
        // that is the square root of 0.5, about 0.7071, and for 3840x1080 the square root of 2.
        float scale;
    } cases[] = {{1920, 1080, 1.0f}, {1280, 720, 2.0f / 3.0f}, {1920, 540, 0.70710678f}, {3840, 1080, 1.41421356f}};
    RectTransform* corner = Place(kLayouts[1]);  // 100x50 at (10, 20) from the bottom-left
    for (const ScreenCase& c : cases) {
        // The box was placed before the size changes, so its rectangle has to follow the new scale
        // without being set up again.
        Screen::SetSize(c.width, c.height);
        EXPECT_NEAR(scene_.canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-5f) << c.width << "x" << c.height;
        ExpectRect(corner->GetScreenRect(), {10 * c.scale, 20 * c.scale, 100 * c.scale, 50 * c.scale}, "corner box");
    }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheStretch) {
    RectTransform* column = Place(kLayouts[6]);  // stretches over 480 of 1920 across
    // Axis 0 is the width. The anchors already give 0.25 * 1920 = 480, so sizeDelta only has to
    // supply the missing 120.
    column->SetSizeWithCurrentAnchors(0, 600.0f);
    EXPECT_NEAR(column->sizeDelta.x, 120.0f, 1e-3f);
    EXPECT_NEAR(column->rect().width, 600.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
