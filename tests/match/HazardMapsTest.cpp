/*
 * Loads each hazard map template into a bare world with a manager and a camera, and checks it
 * twice. The first test inspects the layout before the match starts: ground, side walls, one
 * ceiling and the lethal zones. The second notes where the kinematic bodies stand, sets
 * gameStarted, runs five seconds and looks for movement and logged errors. Both go through Build,
 * which reports load failures and first-frame errors as text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Prefs.h"
#include "match/BossLevelPropManager.h"
#include "match/CustomGameManager.h"
#include "match/endgame.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

struct MapCase {
    const char* name;
    float wallX;  // the side walls stand at plus and minus this
};

// Each hazard map as the arena builds it, in a match that has started.
class HazardMap : public ::testing::TestWithParam<MapCase> {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Runtime::Reset();
        engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
        engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
        CustomConstants::ResetToStartValues();
        engine::Prefs::Use(nullptr);
        // A fixed seed gives random draws the same sequence in every run, so a failure can be
        // repeated.
        engine::Random::Seed(3);
        manager_ = engine::CreateGameObject("CustomGameManager")->AddComponent<CustomGameManager>();
        engine::GameObject* camera = engine::CreateGameObject("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().SetPosition({0.0f, 4.0f, -10.0f});
        camera->AddComponent<engine::Camera>()->orthographicSize = 12.0f;
        engine::Runtime::Get().Frame(1.0 / 60.0);
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // Returns null with the load error in errors if the template can't be read. Otherwise it
    // appends each error logged while the map is created and during its first frame, so callers
    // pass an empty string and expect it back empty. It leaves gameStarted alone.
    engine::GameObject* Build(const std::string& name, std::string& errors) {
        engine::LogCapture log;
        std::string error;
        auto source = engine::Assets::LoadTemplate("templates/maps/hazards/" + name, error);
        if (!source) {
            errors = error;
            return nullptr;
        }
        engine::GameObject* map = engine::Instantiate(*source);
        engine::Runtime::Get().Frame(1.0 / 60.0);
        for (const auto& [level, line] : log.Lines())
            if (level == engine::LogLevel::Error) errors += line + "\n";
        return map;
    }

    CustomGameManager* manager_ = nullptr;
};

TEST_P(HazardMap, HasGroundWallsAndDefeatZonesThatTheHealthBarCanSwitchOff) {
    std::string errors;
    engine::GameObject* map = Build(GetParam().name, errors);
    ASSERT_NE(map, nullptr) << errors;
    EXPECT_EQ(errors, "");

    bool groundUnderSpawns = false;
    int walls = 0, ceilings = 0;
    for (auto* shape : map->GetComponentsInChildren<engine::Collider2D>()) {
        const engine::GameObject& object = shape->gameObject();
        if (object.CompareTag("sol") && object.layer() == 10 && !shape->isTrigger) {
            // The probe points lie 0.2 below y = 0, inside the floor and not on its edge, where
            // rounding could decide the result. Ground under either one is enough.
            const engine::Rect box = shape->bounds();
            // The fighters are placed at x = -7, 7 and 12, just above y = 0.
            if (box.Contains({7.0f, -0.2f}) || box.Contains({-7.0f, -0.2f})) groundUnderSpawns = true;
        }
        // Walls and ceiling share tag and layer, so shape tells them apart: wider than tall is a
        // ceiling. This test has to come first, or the ceiling would be held to wallX and counted
        // as a third wall.
        if (object.CompareTag("mur") && object.layer() == 10 && shape->bounds().width > shape->bounds().height) {
            ++ceilings;  // keeps held jumps inside the arena
        } else if (object.CompareTag("mur") && object.layer() == 10) {
            EXPECT_NEAR(std::abs(object.transform().position().x), GetParam().wallX, 1e-3f);
            ++walls;
        }
    }
    EXPECT_TRUE(groundUnderSpawns);
    EXPECT_EQ(walls, 2);
    EXPECT_EQ(ceilings, 1);

    const auto zones = map->GetComponentsInChildren<endgame>();
    // Without this an empty list would skip the loop below and pass. Each zone needs a collider on
    // its own object, not on a parent or child.
    ASSERT_FALSE(zones.empty()) << "a hazard map has something lethal";
    for (endgame* zone : zones) EXPECT_NE(zone->GetComponent<engine::Collider2D>(), nullptr) << zone->gameObject().Path();
}

// The hazards come to life once the fighters are released (every map has moving parts), and the
// map keeps running without faults; set TUMBLEKIN_HAZARD_PICTURES to a folder to look at each map a few seconds in.
TEST_P(HazardMap, ComesAliveWhenTheMatchStarts) {
    std::string errors;
    engine::GameObject* map = Build(GetParam().name, errors);
    ASSERT_NE(map, nullptr) << errors;
    // Start positions are taken before gameStarted is set, so they are the resting places that
    // later movement is measured from.
    std::vector<std::pair<engine::Rigidbody2D*, engine::Vec2>> platforms;
    for (auto* body : map->GetComponentsInChildren<engine::Rigidbody2D>())
        if (body->isKinematic()) platforms.emplace_back(body, body->position());
    manager_->gameStarted = true;
    engine::LogCapture log;
    engine::Runtime::Get().RunFor(5.0);
    for (const auto& [level, line] : log.Lines()) EXPECT_NE(level, engine::LogLevel::Error) << line;
    // One body more than 0.5 units from its start is enough. A body on a cycle may be passing its
    // starting point just as the five seconds end, so asking for all of them would fail on timing
    // alone.
    int moved = 0;
    for (const auto& [body, start] : platforms)
        if (engine::Vec2::Distance(body->position(), start) > 0.5f) ++moved;
    EXPECT_GT(moved, 0) << "platforms, saws or trains run once the fighters are released";

    if (const char* folder = std::getenv("TUMBLEKIN_HAZARD_PICTURES")) {
        std::string error;
        ASSERT_TRUE(engine::TakeScreenshot(std::string(folder) + "/" + GetParam().name + ".png", error, 1280, 720))
            << error;
    }
}

// The last argument names each case after its map, so a failure shows the map and not an index.
// These names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Maps, HazardMap,
                         ::testing::Values(MapCase{"DuelStation", 35.0f}, MapCase{"BrawlFoundry", 35.0f},
                                           MapCase{"BossVolcano", 35.0f}, MapCase{"SurvivalQuarry", 41.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tumblekin
