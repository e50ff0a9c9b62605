/*
 * Checks what RenderSystem::BuildDrawList makes of a scene: which renderers get an item, in what
 * order, and with what transform, widths and colours. The tests create sprites or a line, call
 * Build() and read the resulting list, so nothing is drawn. SetUp() provides a tagged camera of
 * size 5 on a 200x100 screen, which makes one world unit 10 pixels and puts the world's origin at
 * pixel (100, 50).
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Log::SetQuiet(true);
        Screen::SetSize(200, 100);
        GameObject* eye = CreateGameObject("Camera");
        eye->tag = "MainCamera";
        eye->transform().SetPosition({0, 0, -10});
        eye->AddComponent<Camera>()->orthographicSize = 5.0f;
    }
    void TearDown() override { Screen::Reset(); }

    // The colour is worked out from order, depth and layer, so that an item in the draw list can
    // be traced back to its sprite. Two sprites that agree in all three get the same colour and
    // need one set by hand.
    SpriteRenderer* Sprite(const char* name, SortingLayer layer, int order, float z = 0.0f) {
        GameObject* object = CreateGameObject(name);
        object->transform().SetPosition({0, 0, z});
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->sortingLayer = layer;
        sprite->sortingOrder = order;
        sprite->color = Color(static_cast<float>(order) / 100.0f, z / 100.0f, static_cast<float>(layer) / 10.0f);
        return sprite;
    }

    DrawList Build() {
        DrawList list;
        RenderSystem::BuildDrawList(list, Screen::size());
        return list;
    }
};

// Layer outranks order: back comes first despite its order of 50, and front comes last despite -5.
// Within the Default layer, order 0 comes before 3. Among the sprites of order 0, the camera at z
// -10 is 19 units from farLow and 11 from the near ones, so farLow is drawn first.
TEST_F(DrawListTest, BackToFrontByLayerThenOrderThenDepthThenCreation) {
    SpriteRenderer* front = Sprite("front", SortingLayer::Foreground, -5);
    SpriteRenderer* high = Sprite("high", SortingLayer::Default, 3);
    SpriteRenderer* nearLow = Sprite("nearLow", SortingLayer::Default, 0, 1.0f);
    SpriteRenderer* farLow = Sprite("farLow", SortingLayer::Default, 0, 9.0f);
    SpriteRenderer* back = Sprite("back", SortingLayer::Background, 50);
    SpriteRenderer* nearLowLater = Sprite("nearLowLater", SortingLayer::Default, 0, 1.0f);
    // Shares layer, order and depth with nearLow, so its worked-out colour would be the same and a
    // swap of the two would go unnoticed.
    nearLowLater->color = Color(0.5f, 0.5f, 0.5f);

    const DrawList list = Build();
    // The loop below indexes six items, so a shorter list must end the test here.
    ASSERT_EQ(list.items.size(), 6u);
    const SpriteRenderer* expected[] = {back, farLow, nearLow, nearLowLater, high, front};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(list.items[i].color, expected[i]->color) << "position " << i << " should be "
                                                            << expected[i]->gameObject().name;
    EXPECT_EQ(list.worldItemCount, 6u);
}

TEST_F(DrawListTest, HiddenSpritesAreLeftOut) {
    Sprite("shown", SortingLayer::Default, 0);
    Sprite("disabled", SortingLayer::Default, 0)->SetEnabled(false);
    Sprite("inactive", SortingLayer::Default, 0)->gameObject().SetActive(false);
    SpriteRenderer* childOfInactive = Sprite("child", SortingLayer::Default, 0);
    GameObject* parent = CreateGameObject("parent");
    // The child stays active itself; it must vanish just because its parent is inactive.
    childOfInactive->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    Sprite("transparent", SortingLayer::Default, 0)->color = Color::Clear();
    EXPECT_EQ(Build().items.size(), 1u);
}

TEST_F(DrawListTest, MirroringFlipsTheItemsHandedness) {
    // flipX and a negative x scale both mirror; both together cancel out.
    struct Case {
        bool flipX;
        float scaleX;
        bool mirrored;
    } cases[] = {{false, 1.0f, false}, {true, 1.0f, true}, {false, -1.0f, true}, {true, -1.0f, false}};
    for (const Case& c : cases) {
        // Each case starts from an empty scene, or sprites of earlier cases would break the count
        // of one. SetUp() then has to run again to put the camera back.
        Runtime::Reset();
        SetUp();
        SpriteRenderer* sprite = Sprite("s", SortingLayer::Default, 0);
        sprite->flipX = c.flipX;
        sprite->transform().SetLocalScale({c.scaleX, 1, 1});
        const DrawList list = Build();
        ASSERT_EQ(list.items.size(), 1u);
        // Screen space keeps y up, so an unmirrored sprite keeps a positive determinant.
        EXPECT_EQ(list.items[0].transform.Determinant() < 0.0f, c.mirrored)
            << "flipX " << c.flipX << " scale " << c.scaleX;
    }
}

TEST_F(DrawListTest, LinesCarryPerPointWidthsAndColours) {
    GameObject* object = CreateGameObject("line");
    object->transform().SetPosition({1, 1, 0});
    auto* line = object->AddComponent<LineRenderer>();
    line->positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    line->widths = {0.1f, 0.5f, 0.2f};
    line->colors = {Color::Red(), Color::White(), Color::Blue()};
    // The positions now count from the object at (1, 1), so the middle point (1, 0) lies at world
    // (2, 1), which is pixel (120, 60).
    line->useWorldSpace = false;
    DrawList list = Build();
    ASSERT_EQ(list.items.size(), 1u);
    // The line is a single item, while its points sit in a separate array of the list.
    ASSERT_EQ(list.linePoints.size(), 3u);
    // 10 pixels per unit; local space follows the transform.
    EXPECT_NEAR(list.linePoints[1].position.x, 100.0f + 20.0f, 1e-3f);
    EXPECT_NEAR(list.linePoints[1].position.y, 50.0f + 10.0f, 1e-3f);
    // A width of 0.5 units times 10 pixels per unit.
    EXPECT_NEAR(list.linePoints[1].width, 5.0f, 1e-4f);
    EXPECT_EQ(list.linePoints[2].color, Color::Blue());

    // Without a width per point the ends blend along the line.
    line->widths.clear();
    // The middle point is halfway along, so its width is 0.5 units, or 5 pixels again.
    line->startWidth = 0.0f;
    line->endWidth = 1.0f;
    // The list holds the values from the time it was built, so the changed widths need a new one.
    list = Build();
    EXPECT_NEAR(list.linePoints[1].width, 5.0f, 1e-4f);
}

TEST_F(DrawListTest, UnknownSortingLayerNameKeepsTheLayerAndSaysWhich) {
    SpriteRenderer* sprite = Sprite("s", SortingLayer::Fighters, 0);
    LogCapture capture;
    // The misspelling is deliberate: a name that matches no layer must leave the sprite on
    // Fighters, not move it to some default.
    sprite->SetSortingLayerName("Fightrs");
    EXPECT_EQ(sprite->sortingLayer, SortingLayer::Fighters);
    EXPECT_TRUE(capture.Contains("unknown sorting layer \"Fightrs\""));
    sprite->SetSortingLayerName("Effects");
    EXPECT_EQ(sprite->sortingLayerName(), "Effects");
}

}  // namespace
}  // namespace engine
