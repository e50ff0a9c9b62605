/*
 * Checks which decoration a boss map shows and which colour a station's lights take. The
 * decoration tests write indices into the static CustomConstants, activate or instantiate a map,
 * then read back the visible child and the index left behind. No frame is run for that, as the
 * choice is made while the map becomes active. The light test places trains and runs one frame
 * before reading colours. CustomConstants outlives a single test, so the fixture resets it before
 * and after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "match/BossLevelPropManager.h"
#include "match/GareManager.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

class HazardDecoration : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Runtime::Reset();
        engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
        engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
        CustomConstants::ResetToStartValues();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        CustomConstants::ResetToStartValues();
    }
};

// One row gives the mode and both indices going in, the prop expected to show, and both indices
// afterwards, so that a write to the other mode's index is caught too.
struct DecorationCase {
    bool bossMode;
    int bossLevelProp;
    int bossPropTwoPlayer;
    int shown;
    int bossLevelPropAfter;
    int bossPropTwoPlayerAfter;
};

// The parameter is mixed in here and not in the base, so the plain TEST_F cases can use the same
// set-up.
class BossDecoration : public HazardDecoration, public ::testing::WithParamInterface<DecorationCase> {};

TEST_P(BossDecoration, ShowsTheDecorationOfItsModesIndex) {
    const DecorationCase& c = GetParam();
    CustomConstants::IsBossLevel = c.bossMode;
    CustomConstants::BossLevelProp = c.bossLevelProp;
    CustomConstants::BossPropTwoPlayer = c.bossPropTwoPlayer;
    engine::GameObject* map = engine::CreateGameObject("BossMap");
    // The map stays inactive until its props are listed. The manager chooses when its object
    // becomes active, so an active map could make it choose from an empty list.
    map->SetActive(false);
    std::vector<engine::GameObject*> props;
    for (int i = 0; i < 3; ++i) {
        props.push_back(engine::CreateGameObject("Prop" + std::to_string(i), &map->transform()));
        props.back()->SetActive(false);
    }
    auto* manager = map->AddComponent<BossLevelPropManager>();
    for (auto* prop : props) manager->props.emplace_back(prop);
    map->SetActive(true);

    for (int i = 0; i < 3; ++i) EXPECT_EQ(props[static_cast<size_t>(i)]->activeSelf(), i == c.shown) << "prop " << i;
    EXPECT_EQ(CustomConstants::BossLevelProp, c.bossLevelPropAfter);
    EXPECT_EQ(CustomConstants::BossPropTwoPlayer, c.bossPropTwoPlayerAfter);
}

// Boss mode reads BossLevelProp, the other mode BossPropTwoPlayer. With three props, 3, 5 and -1
// all show prop 0 and are stored back as 0; a modulo would have turned 5 into 2.
INSTANTIATE_TEST_SUITE_P(Table, BossDecoration,
                         ::testing::Values(DecorationCase{true, 1, 0, 1, 1, 0},
                                           DecorationCase{true, 3, 2, 0, 0, 2},   // equal to the count wraps
                                           DecorationCase{true, 2, 7, 2, 2, 7},   // the other index untouched
                                           DecorationCase{false, 2, 2, 2, 2, 2},
                                           DecorationCase{false, 0, 5, 0, 0, 0},
                                           DecorationCase{false, 1, -1, 0, 1, 0}));

// The real boss map: consecutive boss levels cycle through its decorations and wrap.
TEST_F(HazardDecoration, TheVolcanoCyclesItsDecorationsAcrossBossLevels) {
    std::string error;
    auto volcano = engine::Assets::LoadTemplate("templates/maps/hazards/BossVolcano", error);
    ASSERT_TRUE(volcano) << error;
    CustomConstants::IsBossLevel = true;
    const char* expected[] = {"Ruins", "Crystals", "Bones", "Ruins"};
    for (int level = 0; level < 4; ++level) {
        CustomConstants::BossLevelProp = level;
        engine::GameObject* map = engine::Instantiate(*volcano);
        ASSERT_NE(map, nullptr);
        engine::Transform* decorations = map->transform().Find("Backdrop/Decorations");
        ASSERT_NE(decorations, nullptr);
        std::string shown;
        // The names are joined, so two visible children give a longer text and none gives an empty
        // one; both fail the comparison.
        for (engine::Transform* child : decorations->children())
            if (child->gameObject().activeSelf()) shown += child->gameObject().name;
        EXPECT_EQ(shown, expected[level]) << "BossLevelProp " << level;
        engine::Runtime::Get().DestroyImmediate(map);
    }
    // Every round sets the index anew, so this sees what the last map left: 3 became 0.
    EXPECT_EQ(CustomConstants::BossLevelProp, 0) << "the index past the end was put back";
}

TEST_F(HazardDecoration, AStationLightIsRedWhileItsTrainIsNear) {
    auto* station = engine::CreateGameObject("Station")->AddComponent<GareManager>();
    engine::GameObject* upper = engine::CreateGameObject("UpperTrain");
    engine::GameObject* lower = engine::CreateGameObject("LowerTrain");
    engine::GameObject* high = engine::CreateGameObject("HighLight");
    engine::GameObject* low = engine::CreateGameObject("LowLight");
    auto* highLight = high->AddComponent<engine::SpriteRenderer>();
    auto* lowLight = low->AddComponent<engine::SpriteRenderer>();
    station->Train1 = upper;
    station->Train2 = lower;
    station->AlarmeHaut = high;
    station->AlarmeBas = low;

    struct Case {
        float upperX, lowerX;
        engine::Color high, low;
    };
    // The distance counts on both sides of x = 0. In the second row 80 warns while -81 does not,
    // which also shows that each light follows its own train.
    const Case cases[] = {
        {150.0f, -150.0f, GareManager::kClearLight, GareManager::kClearLight},
        {80.0f, -81.0f, GareManager::kWarningLight, GareManager::kClearLight},  // 80 itself still warns
        {-20.0f, 79.0f, GareManager::kWarningLight, GareManager::kWarningLight},
    };
    for (const Case& c : cases) {
        upper->transform().SetPosition({c.upperX, 12.0f, 0.0f});
        lower->transform().SetPosition({c.lowerX, -4.0f, 0.0f});
        engine::Runtime::Get().Frame(1.0 / 60.0);
        EXPECT_EQ(highLight->color, c.high) << c.upperX;
        EXPECT_EQ(lowLight->color, c.low) << c.lowerX;
    }
}

}  // namespace
}  // namespace Tumblekin
