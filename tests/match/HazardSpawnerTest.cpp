/*
 * Tests the map hazards that spawn crates and meteors by letting simulated time run and counting
 * the copies that appear. The fixture rebuilds the engine's global state for each test and
 * provides a game manager and an empty map root. A test adds an inactive spawner under that root,
 * fills in its fields, activates it and, where the match matters, sets the manager's start flag.
 * The expected counts follow from delays and fire times in game seconds, so changing a duration
 * means working out its counts again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Prefs.h"
#include "match/Createrrain.h"
#include "match/CustomGameManager.h"
#include "match/CustomObjectDropper.h"
#include "weapons/MeteoreApparition.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

constexpr const char* kCrate = "templates/maps/hazards/parts/Crate";
constexpr const char* kMeteor = "templates/maps/hazards/parts/Meteor";

// A map root holding one spawner, a game manager whose match starts when the test says so.
class HazardSpawners : public ::testing::Test {
protected:
    // The constants are static and outlive a test, so they are put back to their start values
    // here. The fixed seed makes the random positions repeat from run to run. The closing frame
    // lets the manager start up before a spawner joins the map.
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Runtime::Reset();
        engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
        engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
        CustomConstants::ResetToStartValues();
        engine::Prefs::Use(nullptr);
        engine::Random::Seed(11);
        manager_ = engine::CreateGameObject("CustomGameManager")->AddComponent<CustomGameManager>();
        map_ = engine::CreateGameObject("Map");
        engine::Runtime::Get().Frame(1.0 / 60.0);
    }
    void TearDown() override { engine::Runtime::Reset(); }

    static std::shared_ptr<engine::Template> Load(const char* name) {
        std::string error;
        auto found = engine::Assets::LoadTemplate(name, error);
        EXPECT_TRUE(found) << error;
        return found;
    }
    // The spawner comes back inactive and stays idle until the caller activates its object, so
    // activation has to be the last step of a test's setup.
    template <class T> T* AddSpawner(const std::string& name) {
        engine::GameObject* object = engine::CreateGameObject(name, &map_->transform());
        object->SetActive(false);  // fields first, then its hooks
        return object->AddComponent<T>();
    }
    void StartMatch() { manager_->gameStarted = true; }
    static void Seconds(double seconds) { engine::Runtime::Get().RunFor(seconds); }
    // Looks at direct children only. With activeOnly a copy counts by its own active flag,
    // whatever its parents' state, which leaves out pooled meteors that are hidden.
    static int CopiesUnder(const engine::Transform& parent, const std::string& name, bool activeOnly = false) {
        int count = 0;
        for (const engine::Transform* child : parent.children())
            if (child->gameObject().name == name && (!activeOnly || child->gameObject().activeSelf())) ++count;
        return count;
    }

    CustomGameManager* manager_ = nullptr;
    engine::GameObject* map_ = nullptr;
};

CustomObjectDropper* Configure(CustomObjectDropper* dropper, float startingDelay, float delay, float activeTime) {
    std::string error;
    dropper->objectToDrop = {engine::Assets::LoadTemplate(kCrate, error)};
    dropper->startPoint = {-5.0f, 20.0f, 0.0f};
    dropper->endPoint = {5.0f, 22.0f, 0.5f};
    dropper->startingDelay = startingDelay;
    dropper->delay = delay;
    dropper->activeTimeInSeconds = activeTime;
    dropper->gameObject().SetActive(true);
    return dropper;
}

TEST_F(HazardSpawners, TheDropperWaitsForTheMatchThenItsStartingDelay) {
    CustomObjectDropper* dropper = Configure(AddSpawner<CustomObjectDropper>("Dropper"), 1.0f, 0.5f, 100.0f);
    Seconds(5.0);
    EXPECT_EQ(CopiesUnder(dropper->transform(), "Crate"), 0) << "no drops while the fighters stand frozen";
    StartMatch();
    Seconds(0.9);
    EXPECT_EQ(CopiesUnder(dropper->transform(), "Crate"), 0);
    Seconds(0.2);
    EXPECT_EQ(CopiesUnder(dropper->transform(), "Crate"), 1);
    // This ends 2.1 s after the start, with drops at 1.0, 1.5 and 2.0 s behind it. The checks keep
    // 0.1 s away from a drop time so that frame rounding can't tip the count.
    Seconds(1.0);
    EXPECT_EQ(CopiesUnder(dropper->transform(), "Crate"), 3) << "one more every half second";
}

TEST_F(HazardSpawners, DropsLandInsideTheBoxAsChildrenOfTheDropper) {
    CustomObjectDropper* dropper = Configure(AddSpawner<CustomObjectDropper>("Dropper"), 0.0f, 1.0f, 100.0f);
    StartMatch();
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* crate = dropper->Drop();
        ASSERT_NE(crate, nullptr);
        EXPECT_EQ(crate->transform().parent(), &dropper->transform());
        const engine::Vec3 p = crate->transform().position();
        EXPECT_TRUE(p.x >= -5.0f && p.x <= 5.0f && p.y >= 20.0f && p.y <= 22.0f && p.z >= 0.0f && p.z <= 0.5f)
            << p.x << ", " << p.y << ", " << p.z;
        EXPECT_FLOAT_EQ(crate->transform().rotation(), 0.0f);
    }
}

struct ActiveTimeCase {
    float activeTime;
    double frozenSeconds;  // before the first touch
    int drops;
};

class DropperActiveTime : public HazardSpawners, public ::testing::WithParamInterface<ActiveTimeCase> {};

// The active time runs from the map's creation, so the frozen wait eats into it; a dropper
// whose time is already gone still drops once.
TEST_P(DropperActiveTime, CountsFromTheMapsCreation) {
    const ActiveTimeCase& c = GetParam();
    CustomObjectDropper* dropper = Configure(AddSpawner<CustomObjectDropper>("Dropper"), 0.0f, 1.0f, c.activeTime);
    Seconds(c.frozenSeconds);
    StartMatch();
    Seconds(13.0);  // crates last 14 s
    EXPECT_EQ(CopiesUnder(dropper->transform(), "Crate"), c.drops);
    EXPECT_LE(dropper->activeTimeInSeconds, 0.0f);
}

// With a drop each second from the match start, 10.5 s covers drops at 0 to 10 s, which is 11. In
// the second case the 2.5 s wait leaves 1.5 of the 4 s, enough for drops at 0 and 1 s. In the
// third nothing is left and the single drop remains.
INSTANTIATE_TEST_SUITE_P(Table, DropperActiveTime,
                         ::testing::Values(ActiveTimeCase{10.5f, 0.0, 11}, ActiveTimeCase{4.0f, 2.5, 2},
                                           ActiveTimeCase{1.0f, 2.5, 1}));

TEST_F(HazardSpawners, TheDropperStandsStillAtGameSpeedZero) {
    CustomObjectDropper* dropper = Configure(AddSpawner<CustomObjectDropper>("Dropper"), 0.0f, 1.0f, 50.0f);
    StartMatch();
    // The first crate falls at once and the next is due at 1 s. Stopping at 0.5 s and running 1 s
    // after the pause takes game time to 1.5 s, so exactly one more crate is due.
    Seconds(0.5);
    const int dropped = CopiesUnder(dropper->transform(), "Crate");
    const float activeLeft = dropper->activeTimeInSeconds;
    engine::Time::SetTimeScale(0.0f);
    Seconds(5.0);
    EXPECT_EQ(CopiesUnder(dropper->transform(), "Crate"), dropped);
    EXPECT_FLOAT_EQ(dropper->activeTimeInSeconds, activeLeft);
    engine::Time::SetTimeScale(1.0f);
    Seconds(1.0);
    EXPECT_EQ(CopiesUnder(dropper->transform(), "Crate"), dropped + 1);
}

TEST_F(HazardSpawners, ADropperWithoutTemplatesIsAMapErrorAndDropsNothing) {
    // The capture has to exist before the object is activated, or a message logged at activation
    // would be missed. No field is filled in here, so objectToDrop stays empty.
    engine::LogCapture log;
    CustomObjectDropper* dropper = AddSpawner<CustomObjectDropper>("Dropper");
    dropper->gameObject().SetActive(true);
    StartMatch();
    Seconds(3.0);
    EXPECT_TRUE(log.Contains("Map/Dropper")) << "the message names the map object";
    EXPECT_TRUE(log.Contains("objectToDrop"));
    EXPECT_EQ(dropper->transform().childCount(), 0);
}

TEST_F(HazardSpawners, TheBlockSpawnerPlacesBlocksBesideItselfOnlyWhileTheMatchRuns) {
    auto* spawner = AddSpawner<Createrrain>("BlockMaker");
    spawner->bloc = Load(kCrate);
    // Steps fall at 2, 5 and 8 s after activation. They go on while the match waits but place
    // nothing then, so the checks at 2.5, 5.5 and 8.5 s find 0, 1 and 2 blocks.
    spawner->TimeDepartBloc = 2.0f;
    spawner->fireTime = 3.0f;
    spawner->MinPosition = -10.0f;
    spawner->MaxPosition = 10.0f;
    spawner->hauteurObjectmin = 4.0f;
    spawner->hauteurObjectmax = 8.0f;
    spawner->gameObject().SetActive(true);
    Seconds(2.5);
    EXPECT_EQ(CopiesUnder(map_->transform(), "Crate"), 0) << "the first step came before the first touch";
    StartMatch();
    Seconds(3.0);  // the step at 5 s
    ASSERT_EQ(CopiesUnder(map_->transform(), "Crate"), 1);
    const engine::Vec2 last = spawner->blocPoolPosition;
    EXPECT_TRUE(last.x >= -10.0f && last.x <= 10.0f && last.y >= 4.0f && last.y <= 8.0f);
    EXPECT_FLOAT_EQ(spawner->xpos, last.x);
    EXPECT_FLOAT_EQ(spawner->ypos, last.y);
    Seconds(3.0);
    EXPECT_EQ(CopiesUnder(map_->transform(), "Crate"), 2);
}

MeteoreApparition* Shower(MeteoreApparition* shower, float fireTime, bool enable) {
    std::string error;
    shower->bloc = engine::Assets::LoadTemplate(kMeteor, error);
    shower->fireTime = fireTime;
    shower->MinPosition = -20.0f;
    shower->MaxPosition = 20.0f;
    shower->Enable = enable;
    // With the spawner at x = 4, an offset measured from it differs from a world position, which
    // the pool test relies on.
    shower->transform().SetPosition({4.0f, 0.0f, 0.0f});
    shower->gameObject().SetActive(true);
    return shower;
}

TEST_F(HazardSpawners, TheMeteorPoolIsSpentByThreeMeteorsInFlight) {
    MeteoreApparition* shower = Shower(AddSpawner<MeteoreApparition>("Shower"), 100.0f, true);
    // The pool is filled by the end of this frame. The fire time of 100 s keeps the timer out of
    // the way, so the meteors in flight are those taken by the direct calls below.
    engine::Runtime::Get().Frame(1.0 / 60.0);
    ASSERT_EQ(shower->pool.size(), 3u);
    EXPECT_EQ(CopiesUnder(map_->transform(), "Meteor", true), 0) << "the pool starts hidden";

    engine::GameObject* first = shower->SpawnMeteor();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->transform().position().y, MeteoreApparition::kDropHeight);
    EXPECT_FLOAT_EQ(first->transform().position().x, 4.0f + shower->xpos);
    EXPECT_NE(shower->SpawnMeteor(), nullptr);
    EXPECT_NE(shower->SpawnMeteor(), nullptr);
    EXPECT_EQ(shower->SpawnMeteor(), nullptr) << "all three in flight";
    EXPECT_EQ(CopiesUnder(map_->transform(), "Meteor", true), 3);

    // Hiding the object is all it takes to give a meteor back. The other two are still in flight,
    // so the next call can only return this one.
    first->SetActive(false);
    EXPECT_EQ(shower->SpawnMeteor(), first) << "a hidden meteor is back in the pool";
}

TEST_F(HazardSpawners, MeteorsFallOnlyWhileTheShowerIsEnabled) {
    MeteoreApparition* shower = Shower(AddSpawner<MeteoreApparition>("Shower"), 1.0f, false);
    // Fire times that pass while the shower is disabled are not saved up: the second after
    // enabling brings one meteor, not a burst.
    Seconds(3.5);
    EXPECT_EQ(CopiesUnder(map_->transform(), "Meteor", true), 0);
    shower->Enable = true;
    Seconds(1.0);
    EXPECT_EQ(CopiesUnder(map_->transform(), "Meteor", true), 1);
    engine::Time::SetTimeScale(0.0f);
    Seconds(3.0);
    EXPECT_EQ(CopiesUnder(map_->transform(), "Meteor", true), 1) << "the shower keeps game time";
}

}  // namespace
}  // namespace Tumblekin
