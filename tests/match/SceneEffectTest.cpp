/*
 * Drives the scene's small visual effects by hand and checks how they move: spinner, pulse,
 * shimmer, screen fades and parallax layers. A test builds an object with a sprite and the effect,
 * sets the effect's fields before its first step, then advances the engine by a known number of
 * steps or seconds. Two clocks matter here: spinner and pulse count physics steps and stop with
 * the game, while the fades count steps of real time and go on at game speed zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/FadeClock.h"
#include "match/Parralax.h"
#include "match/TransisionScene.h"
#include "match/makeview.h"
#include "match/roundGo.h"
#include "match/transitionInScene.h"
#include "match/waveModulation.h"

namespace Tumblekin {
namespace {

class SceneEffect : public ::testing::Test {
protected:
    // The runtime is emptied before each test and the random seed is fixed, so effects that draw
    // random numbers behave the same on each run.
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Runtime::Reset();
        engine::Random::Seed(5);
    }
    void TearDown() override { engine::Runtime::Reset(); }

    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Get().FixedStep();
    }
    // Scale and sprite are in place before the effect is added, so it finds both whenever it first
    // looks at its object.
    template <class T> static T* Make(engine::Vec3 scale = {1.0f, 1.0f, 1.0f}) {
        engine::GameObject* object = engine::CreateGameObject("Effect");
        object->transform().SetLocalScale(scale);
        object->AddComponent<engine::SpriteRenderer>();
        return object->AddComponent<T>();
    }
};

TEST_F(SceneEffect, ASpinnerStandsStillForItsFirst150StepsThenTurnsEveryStep) {
    // The direction is drawn at random, so several seeds are tried; each needs an emptied runtime,
    // or the earlier spinners would go on stepping too.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        engine::Runtime::Reset();
        engine::Random::Seed(seed);
        auto* spinner = Make<roundGo>();
        spinner->turnSpeed = 3.0f;
        Steps(roundGo::kStillSteps);
        EXPECT_FLOAT_EQ(spinner->transform().rotation(), 0.0f) << "seed " << seed;
        Steps(10);
        // Only the sign of sens matters: above zero the angle falls, at zero or below it rises.
        // Ten steps of 3 degrees make 30 either way, which also shows that turning begins with the
        // very next step.
        const float expected = spinner->sens > 0 ? -30.0f : 30.0f;
        EXPECT_NEAR(spinner->transform().localRotation(), expected, 1e-3f) << "sens " << spinner->sens;
        EXPECT_TRUE(spinner->sens >= -5 && spinner->sens <= 4);
    }
}

// The effects count physics steps, so a paused game (speed 0) freezes them.
TEST_F(SceneEffect, EffectsStandStillWhileTheGameIsPaused) {
    auto* spinner = Make<roundGo>();
    auto* pulse = Make<makeview>({2.0f, 2.0f, 1.0f});
    // One frame at normal speed lets both effects start before their values are noted.
    engine::Runtime::Get().Frame(1.0 / 60.0);
    engine::Time::SetTimeScale(0.0f);
    const int lived = spinner->time;
    const float size = pulse->taille;
    engine::Runtime::Get().RunFor(3.0);
    EXPECT_EQ(spinner->time, lived);
    EXPECT_FLOAT_EQ(pulse->taille, size);
}

TEST_F(SceneEffect, APulseBreathesTenPercentEitherSideOfItsSize) {
    auto* pulse = Make<makeview>({2.0f, 2.0f, 1.0f});
    // The first step sets the limits from the object's own scale: 2.0 x 1.1 = 2.2 and 2.0 / 1.1 =
    // 1.818.
    Steps(1);
    EXPECT_FLOAT_EQ(pulse->Maxtaille, 2.2f);
    EXPECT_NEAR(pulse->Mintaille, 2.0f / 1.1f, 1e-5f);
    float smallest = 10.0f, largest = 0.0f;
    // At 2/150 = 0.0133 a step, one way across the 0.38 range takes about 29 steps, so 200 steps
    // meet both limits several times.
    for (int i = 0; i < 200; ++i) {
        Steps(1);
        const float x = pulse->transform().localScale().x;
        smallest = std::min(smallest, x);
        largest = std::max(largest, x);
        EXPECT_FLOAT_EQ(pulse->transform().localScale().y, x);
    }
    // The size may turn one step before or after a limit, so one step is the tolerance.
    const float step = 2.0f / 150.0f;
    EXPECT_NEAR(largest, 2.2f, step + 1e-4f);
    EXPECT_NEAR(smallest, 2.0f / 1.1f, step + 1e-4f);
}

TEST_F(SceneEffect, ANewItemBadgeFlattensWhileItPulses) {
    auto* badge = Make<makeview>();
    badge->newButtonGrwo = true;
    Steps(5);
    const engine::Vec3 scale = badge->transform().localScale();
    // Height follows width at half its value plus 0.1: a width of 1.0 would give 0.6.
    EXPECT_NEAR(scale.y, scale.x * 0.5f + 0.1f, 1e-5f);
}

TEST_F(SceneEffect, AShimmerWandersBetweenItsBounds) {
    auto* shimmer = Make<waveModulation>({0.04f, 1.0f, 1.0f});
    for (int i = 0; i < 5000; ++i) {
        Steps(1);
        // The walk may overshoot a bound before it turns back, so two of its largest steps are
        // allowed on either side. ASSERT ends the test at the first stray value.
        ASSERT_GE(shimmer->Mod, waveModulation::kLowerBound - 2 * waveModulation::kMaxStep);
        ASSERT_LE(shimmer->Mod, waveModulation::kUpperBound + 2 * waveModulation::kMaxStep);
    }
    EXPECT_FLOAT_EQ(shimmer->transform().localScale().x, shimmer->Mod);
    EXPECT_FLOAT_EQ(shimmer->transform().localScale().y, 1.0f);
}

// The fades count their steps on real time: one step per physics step's length of real time.
class ScreenFade : public SceneEffect {
protected:
    // Each frame lasts exactly one fade step, so n frames advance a fade by n steps.
    static void RealSteps(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Get().Frame(FadeClock::kStepSeconds);
    }
};

TEST_F(ScreenFade, AnOverlayPresentAtTheStartFadesTheSceneIn) {
    auto* fade = Make<TransisionScene>();
    fade->Transparent = 1.0f;
    fade->SpeedTrans = 0.05f;
    RealSteps(1);  // the frame that starts it
    // The starting frame may already have faded a little, so the ten steps are measured from here:
    // 10 x 0.05 = 0.5.
    const float started = fade->Transparent;
    RealSteps(10);
    EXPECT_NEAR(started - fade->Transparent, 0.5f, 1e-4f);
    // 30 steps of 0.05 would take away 1.5, more than there is; the value has to stop at 0.
    RealSteps(20);
    EXPECT_FLOAT_EQ(fade->Transparent, 0.0f);
    const engine::Color shown = fade->GetComponent<engine::SpriteRenderer>()->color;
    EXPECT_EQ(shown, (engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));

    // Switching the object off and on again turns the fade round: from now on it goes towards
    // black.
    fade->gameObject().SetActive(false);
    fade->gameObject().SetActive(true);
    RealSteps(30);
    EXPECT_FLOAT_EQ(fade->Transparent, 1.0f) << "shown later, it fades to black";
    EXPECT_EQ(fade->GetComponent<engine::SpriteRenderer>()->color, (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
}

// The fault this guards: a fade on game time stayed black over an arena frozen before the first touch.
TEST_F(ScreenFade, FadesGoOnWhileTheGameStandsStill) {
    engine::Time::SetTimeScale(0.0f);
    auto* fade = Make<TransisionScene>();
    fade->Transparent = 1.0f;
    fade->SpeedTrans = 0.05f;
    auto* flash = Make<transitionInScene>();
    flash->SpeedTrans = 0.1f;
    flash->OneTime = true;
    // A second of real time is about 50 steps of 0.02 s; the fade needs 20 and the flash 10.
    engine::Runtime::Get().RunFor(1.0);
    EXPECT_FLOAT_EQ(fade->Transparent, 0.0f);
    EXPECT_FLOAT_EQ(fade->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
    EXPECT_FLOAT_EQ(flash->Transparent, 1.0f);
}

TEST_F(ScreenFade, ALongFrameDoesNotSwallowTheFade) {
    auto* fade = Make<TransisionScene>();
    fade->Transparent = 1.0f;
    fade->SpeedTrans = 0.05f;
    // Uncapped, two seconds would be about 100 steps and end the fade unseen; kMostStepsPerFrame
    // limits what one frame may take.
    engine::Runtime::Get().Frame(2.0);  // a scene load
    EXPECT_GE(fade->Transparent, 1.0f - FadeClock::kMostStepsPerFrame * 0.05f - 1e-4f);
    EXPECT_GT(fade->Transparent, 0.5f) << "the fade is still to be seen after the long frame";
}

TEST_F(ScreenFade, AFlashRisesToAboutNineTenthsAndFallsBackInItsOwnColour) {
    auto* flash = Make<transitionInScene>();
    flash->SpeedTrans = 0.1f;
    flash->GetComponent<engine::SpriteRenderer>()->color = {1.0f, 0.8f, 0.2f, 0.0f};
    RealSteps(5);
    EXPECT_FLOAT_EQ(flash->Transparent, 0.0f) << "no flash when the scene starts";
    // A flash is set off by being shown again, not by the scene's start.
    flash->gameObject().SetActive(false);
    flash->gameObject().SetActive(true);
    float peak = 0.0f;
    for (int i = 0; i < 30; ++i) {
        RealSteps(1);
        peak = std::max(peak, flash->Transparent);
    }
    // In steps of 0.1 the flash reaches 0.8; the next step would bring it to about 0.9 and clears
    // it instead.
    EXPECT_NEAR(peak, 0.8f, 1e-4f) << "cleared once the next step would pass 0.9";
    EXPECT_FLOAT_EQ(flash->Transparent, 0.0f);
    const engine::Color c = flash->GetComponent<engine::SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.8f);
}

TEST_F(ScreenFade, AOneTimeFadeRisesToFullAndStays) {
    auto* fade = Make<transitionInScene>();
    fade->SpeedTrans = 0.1f;
    fade->OneTime = true;
    // Ten steps reach full opacity; the other thirty show that it does not fall back as a flash
    // does.
    RealSteps(40);
    EXPECT_FLOAT_EQ(fade->Transparent, 1.0f);
    EXPECT_FLOAT_EQ(fade->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
}

class ParallaxLayer : public SceneEffect {
protected:
    void SetUp() override {
        // The base set-up has to come first: it resets the runtime, which would take a camera made
        // earlier with it.
        SceneEffect::SetUp();
        camera_ = engine::CreateGameObject("Main Camera");
        camera_->tag = "MainCamera";
        camera_->AddComponent<engine::Camera>();
        camera_->transform().SetPosition({5.0f, 2.0f, -10.0f});
    }
    engine::GameObject* camera_ = nullptr;
};

// A far layer trails the camera (negative speed); its first step must not jump.
TEST_F(ParallaxLayer, ALayerSlidesAgainstTheCameraBySpeedTimesTheStep) {
    auto* layer = Make<Parralax>();
    layer->Speed = -40.0f;
    // With the camera at rest the layer must not move, although the camera already stands at x =
    // 5.
    Steps(3);
    EXPECT_FLOAT_EQ(layer->transform().position().x, 0.0f);
    camera_->transform().SetPosition({15.0f, 2.0f, -10.0f});
    Steps(1);
    EXPECT_NEAR(layer->transform().position().x, 8.0f, 1e-4f) << "(5 - 15) x -40 x 0.02";
    EXPECT_NEAR(layer->transform().position().y, 0.0f, 1e-4f);
}

TEST_F(ParallaxLayer, ALayerTakesItsBackdropsColourAfterAShortGameTimeDelay) {
    engine::GameObject* backdrop = engine::CreateGameObject("Backdrop");
    auto* line = backdrop->AddComponent<engine::LineRenderer>();
    line->startColor = {0.2f, 0.3f, 0.6f, 1.0f};
    auto* layer = Make<Parralax>();
    layer->Background = line;
    layer->AdaptColor = true;
    auto* sprite = layer->GetComponent<engine::SpriteRenderer>();
    // With game time stopped, a full second leaves the sprite white; after that 0.1 s of game time
    // is enough for the colour to arrive.
    engine::Time::SetTimeScale(0.0f);
    engine::Runtime::Get().RunFor(1.0);
    EXPECT_EQ(sprite->color, engine::Color::White()) << "game time stands still";
    engine::Time::SetTimeScale(1.0f);
    engine::Runtime::Get().RunFor(0.1);
    EXPECT_EQ(sprite->color, line->startColor);
}

}  // namespace
}  // namespace Tumblekin
