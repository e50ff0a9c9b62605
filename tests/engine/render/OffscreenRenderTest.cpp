/*
 * Renders small scenes into a picture in memory and compares single pixels with the expected
 * colours, covering draw order, mirroring, shapes, blending, text and screenshots. A test places
 * objects, calls Render() and samples the result through At(), which takes world coordinates. The
 * picture's size is passed with each call, so the fixture leaves Screen alone, and the screenshot
 * test checks that its size is restored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

// A 200x100 picture of a camera of size 5: 10 pixels per world unit, world
// (0, 0) at pixel (100, 50).
class OffscreenRenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    void SetUp() override {
        Runtime::Reset();
        Log::SetQuiet(true);
        GameObject* eye = CreateGameObject("Camera");
        eye->tag = "MainCamera";
        eye->transform().SetPosition({0, 0, -10});
        auto* camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = Color::Black();
    }

    SpriteRenderer* Sprite(Vec3 position, Vec2 size, Color color, int order = 0) {
        GameObject* object = CreateGameObject("sprite");
        object->transform().SetPosition(position);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->size = size;
        sprite->color = color;
        sprite->sortingOrder = order;
        return sprite;
    }

    // Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value; after a
    // failure the caller still gets the picture and goes on.
    Picture Render() {
        Picture picture;
        std::string error;
        EXPECT_TRUE(RenderPicture(picture, error, kWidth, kHeight)) << error;
        return picture;
    }

    // World (-3.5, 0) becomes pixel (65, 50). The point must lie within -10 to 10 across and -5 to
    // 5 up, with the upper ends excluded, or the pixel falls outside the picture.
    static Color At(const Picture& picture, Vec2 world) {
        return picture.PixelAt(static_cast<int>(100.0f + world.x * 10.0f), static_cast<int>(50.0f + world.y * 10.0f));
    }
};

// The tolerance of 0.02 is about five steps of an 8-bit channel, which leaves room for rounding.
// Alpha is not compared.
void ExpectColour(Color actual, Color expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
}

TEST_F(OffscreenRenderTest, HigherSortingOrderCoversWhatWasMadeLater) {
    Sprite({-5, 0, 0}, {4, 4}, Color::Red(), 1);
    Sprite({-4, 0, 0}, {4, 4}, Color::Blue(), 0);  // made later, drawn below
    Sprite({5, 0, 5}, {4, 4}, Color(0, 1, 0), 0);  // farther away: below the nearer one
    Sprite({4, 0, 0}, {4, 4}, Color::White(), 0);
    const Picture picture = Render();
    // Red spans x -7 to -3 and blue -6 to -2, so -3.5 lies in both and -2.5 in blue alone.
    ExpectColour(At(picture, {-3.5f, 0}), Color::Red(), "overlap of red (order 1) and blue (order 0)");
    ExpectColour(At(picture, {-2.5f, 0}), Color::Blue(), "blue alone");
    // White spans x 2 to 6 and green 3 to 7, so 4.5 lies in both and 6.5 in green alone.
    ExpectColour(At(picture, {4.5f, 0}), Color::White(), "nearer white over farther green");
    ExpectColour(At(picture, {6.5f, 0}), Color(0, 1, 0), "green alone");
    ExpectColour(At(picture, {0, 4}), Color::Black(), "background");
}

TEST_F(OffscreenRenderTest, FlipXMirrorsAShape) {
    // A triangle with its point to the right; mirrored it points left.
    for (bool flip : {false, true}) {
        // Clears the arrow of the previous pass, which would otherwise still be drawn; SetUp()
        // then brings the camera back.
        Runtime::Reset();
        SetUp();
        SpriteRenderer* arrow = Sprite({0, 0, 0}, {1, 1}, Color::White());
        arrow->shape = SpriteShape::Polygon;
        arrow->points = {{-3, -3}, {3, 0}, {-3, 3}};
        arrow->flipX = flip;
        const Picture picture = Render();
        // At x -2.5 the triangle reaches 2.75 up, so a height of 2 is inside; at x 2.5 it reaches
        // just 0.25, so the same height is outside. Flipping swaps the two sides.
        const Vec2 wideSide{flip ? 2.5f : -2.5f, 2.0f};
        const Vec2 pointSide{flip ? -2.5f : 2.5f, 2.0f};
        ExpectColour(At(picture, wideSide), Color::White(), flip ? "mirrored wide side" : "wide side");
        ExpectColour(At(picture, pointSide), Color::Black(), flip ? "mirrored point side" : "point side");
    }
}

TEST_F(OffscreenRenderTest, CirclesAreRoundAndTranslucentColoursBlend) {
    SpriteRenderer* disc = Sprite({0, 0, 0}, {6, 6}, Color::White());
    disc->shape = SpriteShape::Circle;
    // z -1 is nearer to the camera than the disc, so the red square is blended on top of it.
    Sprite({0, 0, -1}, {2, 2}, Color(1, 0, 0, 0.5f));
    const Picture picture = Render();
    ExpectColour(At(picture, {2.5f, 0}), Color::White(), "inside the disc");
    // The radius is 3 and this point is about 3.25 from the centre, yet still within the 6x6 box,
    // so a plain square would fail here.
    ExpectColour(At(picture, {2.3f, 2.3f}), Color::Black(), "outside the disc, inside its box");
    // Half red plus half white gives 0.5 + 0.5 = 1 for red and 0 + 0.5 for green and blue.
    ExpectColour(At(picture, {0.5f, 0.5f}), Color(1, 0.5f, 0.5f), "half red over white");
}

TEST_F(OffscreenRenderTest, TextShowsInTheFont) {
    GameObject* label = CreateGameObject("label");
    auto* text = label->AddComponent<TextRenderer>();
    text->text = "WIN";
    text->characterSize = 3.0f;
    text->bold = true;
    const Picture picture = Render();
    // Counts bright pixels in a 60x40 window around the centre instead of comparing exact ones, so
    // the test does not depend on the precise outline of the glyphs.
    int lit = 0;
    for (int y = 30; y < 70; ++y)
        for (int x = 70; x < 130; ++x) lit += picture.PixelAt(x, y).r > 0.5f ? 1 : 0;
    EXPECT_GT(lit, 100) << "the label should put white glyphs around the centre";
}

TEST_F(OffscreenRenderTest, ScreenshotWritesAPngThatLoadsAsAnImage) {
    Sprite({0, 0, 0}, {4, 4}, Color::Red());
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("tumblekin-shot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "images");
    std::string error;
    ASSERT_TRUE(TakeScreenshot(folder / "images" / "shot.png", error, kWidth, kHeight)) << error;

    Assets::SetRoot(folder);
    // Cached images must go when the root changes, so that the load below really reads the new
    // file.
    Image::ClearCache();
    auto image = Image::Load("images/shot", error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width(), kWidth);
    EXPECT_EQ(image->height(), kHeight);
    // Four bytes per pixel: (50 * 200 + 100) * 4 = 40400 is the red byte of the centre pixel, and
    // two further on is blue.
    const size_t centre = (50u * kWidth + 100u) * 4u;
    EXPECT_EQ(image->pixels()[centre], 255);
    EXPECT_EQ(image->pixels()[centre + 2], 0);
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth) << "the screen size comes back after the picture";

    EXPECT_FALSE(Image::Load("images/missing", error));
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
    EXPECT_FALSE(Image::Load("../outside", error));
    // A missing folder is not created; the call fails and the error names the file.
    EXPECT_FALSE(TakeScreenshot(folder / "no-such-folder" / "x.png", error, kWidth, kHeight));
    EXPECT_NE(error.find("x.png"), std::string::npos) << error;
    std::filesystem::remove_all(folder);
    Image::ClearCache();
}

}  // namespace
}  // namespace engine
