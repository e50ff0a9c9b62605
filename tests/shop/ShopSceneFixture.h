#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Prefs.h"
#include "services/PluginCallBacksManager.h"
#include "shop/CustomBuyMenu.h"
#include "shop/PlayerPreview.h"
#include "state/CustomConstants.h"
#include "support/FreshGame.h"

namespace Tumblekin {

// The shop's own preview scene (the buy menu over a meadow), headless, with a fresh store.
class ShopScene : public ::testing::Test {
protected:
    void SetUp() override {
        FreshGame::Start(11);
        PluginCallBacksManager::ClearForTests();
        engine::Time::SetTimeScale(1.0f);
        engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
        engine::PhysicsWorld::Install(std::string(TUMBLEKIN_ASSETS_DIR) + "/physics/layers.json");
    }
    void TearDown() override {
        FreshGame::End();
        PluginCallBacksManager::ClearForTests();
        engine::Time::SetTimeScale(1.0f);
    }

    // Loads the scene and opens the shop as the game manager does.
    void Open() {
        ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow("ShopPreview"));
        Frames(2);
        menu = engine::FindObjectOfType<CustomBuyMenu>(true);
        ASSERT_NE(menu, nullptr);
        menu->UpdateCustomizationCards();
        Frames(1);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Get().Frame(1.0 / 60.0);
    }

    CustomBuyMenu* menu = nullptr;
};

}  // namespace Tumblekin
