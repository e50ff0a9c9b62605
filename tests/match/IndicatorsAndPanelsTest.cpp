#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "fighters/EnemyIndicator.h"
#include "match/MatchSceneFixture.h"
#include "presentation/TransitionMove.h"

namespace Tumblekin {
namespace {

class IndicatorsAndPanels : public MatchScene {
protected:
    void TearDown() override {
        engine::UrlOpener::SetLauncher(nullptr);
        MatchScene::TearDown();
    }
    // Set TUMBLEKIN_COSMETICS_PICTURES to a folder to look at what the player sees.
    static void Picture(const std::string& name) {
        const char* folder = std::getenv("TUMBLEKIN_COSMETICS_PICTURES");
        if (!folder) return;
        std::string error;
        ASSERT_TRUE(engine::TakeScreenshot(std::string(folder) + "/" + name + ".png", error, 1920, 1080)) << error;
    }
    static engine::GameObject* Under(engine::GameObject& root, const std::string& path) {
        engine::Transform* found = root.transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
};

// The settings button of the main menu opens the complete panel: it slides in and offers the
// privacy policy, which opens in the browser.
TEST_F(IndicatorsAndPanels, TheMainMenusSettingsPanelSlidesInAndOpensThePrivacyPolicy) {
    std::vector<std::vector<std::string>> launched;
    engine::UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    Devices();
    Boot();
    engine::GameObject* button = Under(*Manager()->mainMenu, "Settings");
    ASSERT_NE(button, nullptr);
    Tap(*button);
    engine::GameObject* panel = Manager()->settingsMenu.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy());
    engine::GameObject* card = Under(*panel, "Card");
    ASSERT_NE(card, nullptr);
    auto* move = card->GetComponent<TransitionMove>();
    ASSERT_NE(move, nullptr) << "the panel moves in";
    const engine::Vec2 early = card->GetComponent<engine::RectTransform>()->anchoredPosition;
    Seconds(1.0);
    const engine::Vec2 settled = card->GetComponent<engine::RectTransform>()->anchoredPosition;
    EXPECT_LT(early.y, settled.y - 50.0f) << "it came up from below";
    EXPECT_NEAR(settled.y, move->to.y, 1.0f);
    Picture("settings_panel");

    engine::GameObject* privacy = Under(*card, "PrivacyPolicyBtn");
    ASSERT_NE(privacy, nullptr);
    Tap(*privacy);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_NE(launched[0].back().find("privacy"), std::string::npos) << launched[0].back();
}

// An opponent thrown out of the camera's view gets an arrow pointing at it from the screen's centre
// circle.
TEST_F(IndicatorsAndPanels, AnOpponentOutOfViewGetsAnArrowPointingAtIt) {
    Devices();
    Boot();
    StartMatch(&CustomGameManager::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    Frames(2);
    ASSERT_FALSE(Arena()->activeStickmanEnemies.empty());
    Player* enemy = Arena()->activeStickmanEnemies.front().Get();
    ASSERT_NE(enemy, nullptr);
    auto* indicator = enemy->GetComponentInChildren<EnemyIndicator>(true);
    ASSERT_NE(indicator, nullptr) << "every opponent carries its indicator";
    engine::GameObject* arrow = indicator->indicatorInstance.Get();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->activeSelf()) << "in view: no arrow";

    // Far to the right, level with the camera.
    for (auto* body : enemy->GetComponentsInChildren<engine::Rigidbody2D>()) {
        const engine::Vec2 at = body->position();
        body->SetPosition({at.x + 400.0f, at.y});
    }
    Frames(2);
    ASSERT_TRUE(arrow->activeSelf());
    const engine::Vec2 screen = engine::Screen::size();
    auto* rect = arrow->GetComponent<engine::RectTransform>();
    const engine::Vec2 seen = rect->LocalToScreen().Apply({0.0f, 0.0f});
    // On the circle of half the smaller screen side around the centre, towards the opponent.
    EXPECT_NEAR(seen.x, screen.x / 2 + std::min(screen.x, screen.y) / 2, 30.0f) << "right of the centre";
    EXPECT_NEAR(seen.y, screen.y / 2, std::min(screen.x, screen.y) / 2);
    EXPECT_NEAR(arrow->transform().localRotation(), 0.0f, 20.0f) << "pointing right";
    if (std::getenv("TUMBLEKIN_COSMETICS_PICTURES")) Frames(30);  // the match's fade-in first
    Picture("offscreen_arrow");
}

}  // namespace
}  // namespace Tumblekin
