/*
 * Gives the service tests a common starting point and the helpers to bring services up. SetUp puts
 * process-wide state back to its start values, TearDown undoes the hooks, and in between a case
 * creates components and moves simulated time with RunFor. The two Started helpers build an
 * object, start its service and run long enough for it to be ready.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/AppLifecycle.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/storage/Prefs.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AdServices.h"
#include "services/AnalyticsSinks.h"
#include "services/AppOpenAdManager.h"
#include "services/ConsentService.h"
#include "services/GoogleAppTracking.h"
#include "services/InappReviewManager.h"
#include "services/InternetCheckScript.h"
#include "services/PluginCallBacksManager.h"
#include "services/SimulatedAdNetwork.h"
#include "services/SimulatedAppOpenService.h"
#include "services/VelmoAnalysisManager.h"
#include "state/CustomConstants.h"

namespace Tumblekin::testing {

// A fresh process for every case: an empty world and store, default advert services and flags.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        engine::Assets::SetRoot(TUMBLEKIN_ASSETS_DIR);
        // The store is chosen before it is cleared, so the clearing hits the one the case will
        // use.
        engine::Prefs::Use(nullptr);
        engine::Prefs::DeleteAll();
        engine::AppLifecycle::Reset();
        // Pretends to be online, so results do not depend on the machine's own network; TearDown
        // lifts the override.
        engine::NetworkReachability::SetOverride(true);
        AdServices::ResetForTests();
        AdController::ClearEventsForTests();
        AdConstants::ResetToStartValues();
        AnalyticsSinks::ResetForTests();
        AnalyticsSinks::SetFolder({});
        AppOpenAdManager::ResetStaticsForTests();
        PluginCallBacksManager::ClearForTests();
        ConsentService::Get().ResetForTests();
        GoogleAppTracking::_isInitialized.reset();
        CustomConstants::ResetToStartValues();
        InternetCheckScript::apiLevelOverride.reset();
        InappReviewManager::reviewRequestSucceeds = true;
        // The hook is static but captures this fixture, so TearDown has to clear it before the
        // object is gone. Pages are recorded and not opened.
        InappReviewManager::openStorePage = [this](const std::string& url) {
            openedPages.push_back(url);
            return true;
        };
        VelmoAnalysisManager::SetRemoteSettingsSource("");
    }

    void TearDown() override {
        engine::NetworkReachability::SetOverride(std::nullopt);
        InappReviewManager::openStorePage = nullptr;
        engine::Runtime::Reset();
    }

    static void RunFor(double seconds) { engine::Runtime::Get().RunFor(seconds); }
    static SimulatedAdNetwork& Network() { return AdServices::SimulatedMediation(); }

    // The facade with its service started and the first adverts loaded.
    static AdController* StartedAdController() {
        engine::GameObject* object = engine::CreateGameObject("AdController");
        auto* ads = object->AddComponent<AdController>();
        ads->StartAdController();
        // Covers the default load time of 1 s. A case that sets a longer one starts with that
        // advert still loading.
        RunFor(1.5);
        return ads;
    }

    // The analytics manager with its defaults and a started primary service.
    static VelmoAnalysisManager* StartedAnalytics() {
        engine::GameObject* object = engine::CreateGameObject("VelmoAnalysisManager");
        auto* analytics = object->AddComponent<VelmoAnalysisManager>();
        // Has to come before the first frames, because the service fetches as it starts.
        analytics->fetchRemoteOnInitialized = false;
        RunFor(0.1);
        return analytics;
    }

    std::vector<std::string> openedPages;
};

}  // namespace Tumblekin::testing
