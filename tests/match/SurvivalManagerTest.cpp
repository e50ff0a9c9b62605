/*
 * Builds a small scene around SurvivalManager, with one text and one icon, and reports kills to it
 * through OnEnemyDeath. The tests then compare the count, the padded text and the icon's alpha
 * while frames are stepped by hand. The glow is checked twice: as a running animation that a new
 * kill restarts, and as the plain curve behind GlowAlpha.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "match/SurvivalManager.h"

namespace Tumblekin {
namespace {

// A kill counter with its text and glow icon, as the survival maps carry it.
class SurvivalCounter : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Runtime::Reset();
        engine::GameObject* panel = engine::CreateGameObject("CounterPanel");
        text_ = engine::CreateGameObject("Count", &panel->transform())->AddComponent<engine::UIText>();
        glow_ = engine::CreateGameObject("Glow", &panel->transform())->AddComponent<engine::UIImage>();
        glow_->color = {1.0f, 0.8f, 0.2f, 0.0f};
        engine::GameObject* holder = engine::CreateGameObject("SurvivalManager");
        holder->SetActive(false);  // fields first, then its hooks
        counter_ = holder->AddComponent<SurvivalManager>();
        counter_->DeathCounter = text_;
        counter_->DeathCounterGlowIcon = glow_;
        holder->SetActive(true);
        Frame();
    }
    void TearDown() override { engine::Runtime::Reset(); }
    static void Frame() { engine::Runtime::Get().Frame(1.0 / 60.0); }
    static void Seconds(double s) { engine::Runtime::Get().RunFor(s); }

    engine::UIText* text_ = nullptr;
    engine::UIImage* glow_ = nullptr;
    SurvivalManager* counter_ = nullptr;
};

TEST_F(SurvivalCounter, ShowsAtLeastTwoDigitsFromTheStart) {
    EXPECT_EQ(SurvivalManager::instance.Get(), counter_);
    EXPECT_EQ(text_->text, "00");
    counter_->OnEnemyDeath();
    EXPECT_EQ(text_->text, "01");
    // One kill is already counted, so 99 more make 100; two digits are a minimum, not a fixed
    // width.
    for (int i = 1; i < 100; ++i) counter_->OnEnemyDeath();
    EXPECT_EQ(counter_->deathCounter, 100);
    EXPECT_EQ(text_->text, "100");
}

TEST_F(SurvivalCounter, EachKillRestartsTheGlowFromDark) {
    counter_->OnEnemyDeath();
    Seconds(0.5);
    EXPECT_NEAR(glow_->color.a, 1.0f, 0.05f);
    // Two kills without a frame between them must both count, yet leave a single glow running.
    counter_->OnEnemyDeath();
    counter_->OnEnemyDeath();
    EXPECT_EQ(text_->text, "03");
    EXPECT_EQ(glow_->color.a, 0.0f) << "a new kill starts its glow dark";
    Frame();
    EXPECT_LT(glow_->color.a, 0.1f) << "the older glow must not keep driving the icon";
    // With the frame above this is about 0.47 s into the newest glow, where the curve gives about
    // 0.93. The next wait goes past its full second, so the icon must be dark again.
    Seconds(0.45);
    EXPECT_NEAR(glow_->color.a, 1.0f, 0.1f);
    Seconds(0.6);
    EXPECT_EQ(glow_->color.a, 0.0f);
    EXPECT_FLOAT_EQ(glow_->color.r, 1.0f) << "only the alpha moves";
}

TEST_F(SurvivalCounter, GlowRisesToFullAtHalfTimeAndFallsBack) {
    const struct {
        float t, alpha;
    } cases[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {1.0f, 0.0f}};
    // The samples lie on a triangle: twice the time up to the half, then twice what remains, so
    // 0.25 and 0.75 both give 0.5.
    for (const auto& c : cases) EXPECT_NEAR(SurvivalManager::GlowAlpha(c.t), c.alpha, 1e-5f) << "t=" << c.t;
}

}  // namespace
}  // namespace Tumblekin
