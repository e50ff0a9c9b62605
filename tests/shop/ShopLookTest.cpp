/*
 * Renders the opened shop into a picture and reads the pixel at the preview fighter's torso, so a
 * panel drawn over the fighter shows up as a wrong colour. If an environment variable names a
 * folder, the test then goes through the tabs and saves a screenshot of each.
 */
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "shop/ShopSceneFixture.h"

namespace Tumblekin {
namespace {

class ShopLook : public ShopScene {};

// The preview fighter is a world object behind the interface: the shop must leave its window clear.
TEST_F(ShopLook, ThePreviewFighterShowsThroughTheShopWindow) {
    Open();
    Frames(90);
    PlayerPreview* preview = PlayerPreview::Current();
    ASSERT_NE(preview, nullptr);
    engine::GameObject* fighter = preview->shownFighter();
    ASSERT_NE(fighter, nullptr);

    engine::Picture picture;
    std::string error;
    ASSERT_TRUE(engine::RenderPicture(picture, error, 1920, 1080)) << error;
    const engine::Vec3 torso = engine::Camera::main()->WorldToScreenPoint(
        fighter->transform().Find("Torso1")->position());
    // The camera answers in screen coordinates while the picture has a size of its own, so the
    // point is scaled: half the screen width becomes pixel 960.
    const engine::Color seen = picture.PixelAt(static_cast<int>(torso.x * 1920 / engine::Screen::width()),
                                               static_cast<int>(torso.y * 1080 / engine::Screen::height()));
    EXPECT_GT(seen.r, 0.9f) << "the default stick figure's yellow";
    EXPECT_GT(seen.g, 0.8f);
    EXPECT_LT(seen.b, 0.3f);

    // Set TUMBLEKIN_SHOP_PICTURES to a folder to look at the tabs.
    if (const char* folder = std::getenv("TUMBLEKIN_SHOP_PICTURES")) {
        const std::string base = std::string(folder) + "/shop_";
        // No tab is opened for this picture: it shows the one the shop starts on. The other two
        // are opened first and given two frames to settle.
        ASSERT_TRUE(engine::TakeScreenshot(base + "weapons.png", error, 1920, 1080)) << error;
        menu->OpenSkinsMenu();
        Frames(2);
        ASSERT_TRUE(engine::TakeScreenshot(base + "skins.png", error, 1920, 1080)) << error;
        menu->OpenColorsMenu();
        Frames(2);
        ASSERT_TRUE(engine::TakeScreenshot(base + "fighters.png", error, 1920, 1080)) << error;
    }
}

}  // namespace
}  // namespace Tumblekin
