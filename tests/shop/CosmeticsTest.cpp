#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "match/MatchSceneFixture.h"
#include "shop/CustomBuyMenu.h"
#include "shop/CustomColorCustomization.h"
#include "shop/CustomSkinCustomization.h"
#include "shop/CustomWeaponCustomization.h"
#include "shop/PlayerPreview.h"
#include "weapons/SkinBleu.h"

namespace Tumblekin {
namespace {

using M = CustomGameManager;

// Cards of the shipped shop, on the first rows of their tabs: the "Orange" colour card (3) and
// the "Cap" skin card (1).
constexpr int kOrangeCard = 3;
constexpr int kCapCard = 1;
const engine::Color kOrange{0xF3 / 255.0f, 0x72 / 255.0f, 0x2C / 255.0f, 1.0f};
const engine::Color kCapRed{0xE6 / 255.0f, 0x39 / 255.0f, 0x46 / 255.0f, 1.0f};

bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 0.06f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

class Cosmetics : public MatchScene {
protected:
    static engine::GameObject& Child(engine::GameObject& root, const std::string& path) {
        engine::Transform* found = root.transform().Find(path);
        EXPECT_NE(found, nullptr) << root.Path() << "/" << path;
        return found ? found->gameObject() : root;
    }
    static CustomBuyMenu& Shop() { return *Manager()->customBuyMenu->GetComponent<CustomBuyMenu>(); }

    // The fighter wears exactly the chosen accessory and its body has the chosen colour.
    static void ExpectDressed(engine::GameObject& fighter, const std::string& where) {
        int shown = 0;
        for (SkinBleu* accessory : fighter.GetComponentsInChildren<SkinBleu>(true)) {
            EXPECT_EQ(accessory->gameObject().activeSelf(), accessory->num == kCapCard)
                << where << ": " << accessory->gameObject().Path();
            shown += accessory->gameObject().activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1) << where;
        for (const char* part : {"Head", "Torso1", "Torso2", "Arm1", "Hand2", "Thigh1", "Foot2"})
            EXPECT_TRUE(Near(Child(fighter, part).GetComponent<engine::SpriteRenderer>()->color, kOrange))
                << where << ": " << part;
    }

    // What the player sees: the cap's red on top of the head, the body in orange.
    static void ExpectSeen(engine::GameObject& fighter, const std::string& where) {
        Frames(30);  // a freshly loaded scene fades in from black first
        engine::Picture picture;
        std::string error;
        ASSERT_TRUE(engine::RenderPicture(picture, error, 1920, 1080)) << error;
        auto seen = [&](const std::string& part) {
            const engine::Vec3 at =
                engine::Camera::main()->WorldToScreenPoint(Child(fighter, part).transform().position());
            return picture.PixelAt(static_cast<int>(at.x * 1920 / engine::Screen::width()),
                                   static_cast<int>(at.y * 1080 / engine::Screen::height()));
        };
        EXPECT_TRUE(Near(seen("Head/Accessories/Cap/Part0"), kCapRed, 0.1f)) << where;
        EXPECT_TRUE(Near(seen("Torso2"), kOrange, 0.1f)) << where;
        // Set TUMBLEKIN_COSMETICS_PICTURES to a folder to look at them.
        if (const char* folder = std::getenv("TUMBLEKIN_COSMETICS_PICTURES")) {
            ASSERT_TRUE(engine::TakeScreenshot(std::string(folder) + "/" + where + ".png", error, 1920, 1080))
                << error;
        }
    }
};

// Bought in the shop with the pointer, a colour and a cap dress the preview at once, then the
// player's fighter in a match, and again in every mode after the game is started afresh.
TEST_F(Cosmetics, ABoughtColourAndCapShowOnThePreviewInMatchesAndAfterARestart) {
    Store(StoreKeys::Cash, 1000);
    Store(StoreKeys::PlayerLevel, 20);
    Devices();
    Boot();
    Manager()->OnClickBuyMenu();
    Frames(2);
    CustomBuyMenu& shop = Shop();

    Tap(shop.PlayerHeading->gameObject());
    ASSERT_TRUE(shop.PlayerSelection->activeSelf());
    Tap(shop.colors[kOrangeCard]->gameObject());
    EXPECT_EQ(CustomConstants::playerColorSelected, kOrangeCard);
    Tap(shop.skinHeading->gameObject());
    ASSERT_TRUE(shop.skinsMenu->activeSelf());
    Tap(shop.skins[kCapCard]->gameObject());
    EXPECT_EQ(CustomConstants::AccesorieB, kCapCard);
    EXPECT_EQ(CustomConstants::cash, 1000 - 50 - 100) << "both were paid for";
    Frames(30);

    engine::GameObject* preview = PlayerPreview::Current()->shownFighter();
    ASSERT_NE(preview, nullptr);
    ExpectDressed(*preview, "preview");
    ExpectSeen(*preview, "preview");
    shop.OnCloseBuyMenu();

    StartMatch(&M::StartGameTwoPlayers);
    ASSERT_TRUE(Arena()->Player1);
    ExpectDressed(Arena()->Player1->gameObject(), "match");
    ExpectSeen(Arena()->Player1->gameObject(), "match");

    // A new start of the game: nothing in memory, only the saved game.
    engine::Runtime::Reset();
    CustomConstants::ResetToStartValues();
    engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
    engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
    Devices();
    Boot();
    const struct {
        void (M::*start)();
        const char* mode;
    } modes[] = {{&M::StartGameTwoPlayers, "TwoPlayerMode"}, {&M::StartGameThreePlayers, "ThreePlayerMode"},
                 {&M::StartGameFourPlayers, "FourPlayerMode"}, {&M::StartBossMode, "BossMode"},
                 {&M::StartSurvival, "SurvivalMode"},        {&M::StartSurvivalSquidGame, "SquidGame"},
                 {&M::StartSurvivalSprunki, "Sprunki"}};
    for (const auto& mode : modes) {
        StartMatch(mode.start);
        ASSERT_TRUE(Arena()->Player1) << mode.mode;
        ExpectDressed(Arena()->Player1->gameObject(), std::string("after a restart, ") + mode.mode);
    }
}

// A random weapon is drawn among the locked cards; with only the last card of the list left,
// the prize lies far below the first rows the shop opens on, and on another tab.
TEST_F(Cosmetics, ARandomWeaponWonOutOfSightIsShownOnItsTab) {
    Store(StoreKeys::Cash, 1000);
    Devices();
    Boot();
    CustomBuyMenu& shop = Shop();
    ASSERT_GT(shop.weapons.size(), 12u);
    CustomWeaponCustomization* prize = shop.weapons.back().Get();
    ASSERT_NE(prize, nullptr);
    for (const auto& card : shop.weapons)
        if (card.Get() != prize) engine::Prefs::SetInt(card->StoreKey(), 0);
    Manager()->OnClickBuyMenu();
    Frames(2);
    ASSERT_TRUE(prize->IsLocked());

    auto* list = prize->GetComponentInParent<engine::ScrollRect>(true);
    ASSERT_NE(list, nullptr);
    const auto inView = [&] {
        const engine::Rect card = prize->GetComponent<engine::RectTransform>()->GetScreenRect();
        const engine::Rect view = list->ViewportRect()->GetScreenRect();
        return card.y >= view.y - 1.0f && card.y + card.height <= view.y + view.height + 1.0f;
    };
    ASSERT_FALSE(inView()) << "the last weapon starts below the fold";

    Tap(shop.skinHeading->gameObject());
    ASSERT_TRUE(shop.skinsMenu->activeSelf());
    Tap(Child(*Manager()->customBuyMenu, "ShopPanel/RandomWeaponCash"));
    Frames(2);
    EXPECT_FALSE(prize->IsLocked());
    EXPECT_EQ(CustomConstants::cash, 500);
    EXPECT_TRUE(shop.weaponMenu->activeSelf()) << "the shop turns to the won weapon's tab";
    EXPECT_FALSE(shop.skinsMenu->activeSelf());
    EXPECT_TRUE(inView()) << "and scrolls its list to the card";
}

}  // namespace
}  // namespace Tumblekin
