/*
 * Checks how SparkleEffectInstantiator fills its object with child sparkles: their rate, spread,
 * size and lifetime, and what happens once it is disabled. SetUp loads the template and leaves the
 * spawner inactive, so each test can set the time scale before activating it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "presentation/SparkleEffectInstantiator.h"

namespace Tumblekin {
namespace {

class SparkleEffectInstantiatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        engine::Assets::SetRoot(TUMBLEKIN_ASSETS_DIR);
        spawner = engine::CreateGameObject("RewardScreen");
        spawner->SetActive(false);
        auto* sparkles = spawner->AddComponent<SparkleEffectInstantiator>();
        std::string error;
        sparkles->sparkles = engine::Assets::LoadTemplate("templates/Test", error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its template.
        ASSERT_TRUE(sparkles->sparkles) << error;
    }

    engine::GameObject* spawner = nullptr;
};

TEST_F(SparkleEffectInstantiatorTest, SpawnsTwiceASecondOnRealTimeAndGrowsEachFromNothing) {
    engine::Time::SetTimeScale(0.0f);  // reward screens open over a paused match
    spawner->SetActive(true);
    engine::Runtime::Get().RunFor(1.05);
    // The first sparkle comes after half a second and not at once, so 1.05 s holds those of 0.5 s
    // and 1.0 s.
    ASSERT_EQ(spawner->ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        engine::Transform& sparkle = spawner->ChildObject(i)->transform();
        EXPECT_LE(sparkle.localPosition().xy().Length(), SparkleEffectInstantiator::kSpawnRadius + 1e-3f);
        EXPECT_GT(sparkle.localScale().x, 0.0f);
        EXPECT_LE(sparkle.localScale().x, SparkleEffectInstantiator::kMaxSize);
    }
    engine::Runtime::Get().RunFor(3.5);
    // Nine would have appeared by 4.55 s; those from before 1.55 s are gone, which leaves about
    // six, and the limit allows one more.
    EXPECT_LE(spawner->ChildCount(), 7) << "each sparkle is gone 3 s after it appeared";
}

TEST_F(SparkleEffectInstantiatorTest, DisablingStopsSpawningAndTheAnimation) {
    spawner->SetActive(true);
    engine::Runtime::Get().RunFor(0.8);
    ASSERT_EQ(spawner->ChildCount(), 1);
    const float scale = spawner->ChildObject(0)->transform().localScale().x;
    // Only the component is disabled, so the sparkle of 0.5 s stays as a child, stopped in the
    // middle of its animation. The 2 s wait would otherwise bring several more.
    spawner->GetComponent<SparkleEffectInstantiator>()->SetEnabled(false);
    engine::Runtime::Get().RunFor(2.0);
    EXPECT_EQ(spawner->ChildCount(), 1);
    EXPECT_FLOAT_EQ(spawner->ChildObject(0)->transform().localScale().x, scale);
}

}  // namespace
}  // namespace Tumblekin
