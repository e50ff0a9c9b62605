#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "fighters/cameraDualJoystick.h"
#include "engine/storage/Prefs.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"
#include "state/CustomConstants.h"
#include "state/StoreKeys.h"
#include "support/FreshGame.h"

namespace Tumblekin {

// The real main scene, headless, with a fresh store. Stored values a test wants at start-up go
// in through `Store` before `Boot`.
class MatchScene : public ::testing::Test {
protected:
    void SetUp() override {
        FreshGame::Start(7);
        engine::AudioSystem::SetMasterVolume(1.0f);
        engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
        engine::AudioClip::SetAssetsRoot(TUMBLEKIN_ASSETS_DIR);
        engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
    }
    void TearDown() override { FreshGame::End(); }

    static void Store(std::string_view key, int value) { engine::Prefs::SetInt(key, value); }

    // Fingers reach the interface as on a touch screen.
    void Devices() {
        engine::Input::Reset();
        engine::Runtime::Get().AddSystem(&input_);
        engine::Runtime::Get().AddSystem(&ui_);
    }
    // A finger on the middle of a button, as a player taps it (needs Devices()).
    static void Tap(engine::GameObject& button) {
        auto* rect = button.GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << button.Path();
        const int finger = engine::ScriptedInput::Press(rect->LocalToScreen().Apply(rect->rect().Center()));
        Frames(1);
        engine::ScriptedInput::Release(finger);
        Frames(2);
    }

    void Boot() {
        engine::LogCapture log;
        const bool loaded = engine::Runtime::Get().LoadSceneNow("Main");
        std::string errors;
        for (const auto& [level, line] : log.Lines())
            if (level == engine::LogLevel::Error) errors += line + "\n";
        ASSERT_TRUE(loaded) << errors;
        Frames(2);
        ASSERT_NE(Manager(), nullptr);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Get().Frame(1.0 / 60.0);
    }
    static void Seconds(double seconds) { engine::Runtime::Get().RunFor(seconds); }

    static CustomGameManager* Manager() { return CustomGameManager::Existing(); }
    static GameBegin* Arena() { return GameBegin::instance.Get(); }

    // Presses a mode button and waits for the frozen arena.
    template <class Entry> void StartMatch(Entry entry) {
        ASSERT_NE(Manager(), nullptr);
        const int loads = engine::Runtime::Get().SceneLoadCount();
        (Manager()->*entry)();
        WaitForArena(loads);
    }
    // Waits for the arena of a scene loaded after `loadsBefore` loads to hold its fighters.
    static void WaitForArena(int loadsBefore) {
        auto ready = [loadsBefore] {
            return engine::Runtime::Get().SceneLoadCount() > loadsBefore && Arena() && Arena()->Player1;
        };
        for (int i = 0; i < 10 && !ready(); ++i) Frames(1);
        Frames(1);  // the fighters' own start
    }

    static bool Shown(const engine::Handle<engine::GameObject>& object) {
        return object && object->activeSelf();
    }

    // The health bars are the only way a match ends.
    static void DefeatAllEnemies() {
        auto enemies = Arena()->activeStickmanEnemies;
        for (auto& enemy : enemies)
            if (enemy && enemy->healthBar) enemy->healthBar->HandleGameOver();
    }
    static void DefeatPlayer() { Arena()->Player1->healthBar->HandleGameOver(); }

    engine::InputSystem input_{engine::InputSystem::Source::Headless};
    engine::UISystem ui_;
};

}  // namespace Tumblekin
