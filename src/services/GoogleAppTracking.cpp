/*
 * Two routes lead to the app-open advert service: Start begins it at once when the consent service
 * already permits requests, and OnConsentGathered begins it after a fresh round of gathering. Both
 * end in GoToNextScene, where only the first call on an instance has an effect. The service state
 * is static and so outlives the component, whereas the hand-over flag belongs to one instance.
 */
#include "services/GoogleAppTracking.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "services/AdServices.h"
#include "services/AppOpenAdManager.h"
#include "services/IAdNetwork.h"
#include "services/IAppOpenAdService.h"

namespace Tumblekin {

GoogleAppTracking::GoogleAppTracking() : TEST_DEVICE_IDS{"TUMBLEKIN-DESKTOP-TEST-DEVICE"} {}

void GoogleAppTracking::Start() {
    // The stand-in services already deliver their events on the game thread; the test devices
    // only matter to a real service.
    if (CanRequestAds()) StartAdService();
    // The callbacks may run after this component is gone, so they hold a handle and look it up
    // again instead of capturing `this`.
    engine::Handle<GoogleAppTracking> self(this);
    GatherConsent([self](std::optional<std::string> error) {
        if (auto* tracking = self.Get()) tracking->OnConsentGathered(error);
    });
}

void GoogleAppTracking::GatherConsent(std::function<void(std::optional<std::string>)> onComplete) {
    engine::Log::Info("Gathering consent.");
    ConsentService::RequestParameters parameters{false, debugGeography, TEST_DEVICE_IDS};
    ConsentService::Get().Update(parameters, [onComplete](std::optional<std::string> error) {
        // An error, or a state that already permits requests, ends the gathering without a form;
        // otherwise the form step receives onComplete.
        if (error || ConsentService::Get().CanRequestAds()) {
            onComplete(error);
            return;
        }
        ConsentService::Get().LoadAndShowConsentFormIfRequired(onComplete);
    });
}

void GoogleAppTracking::OnConsentGathered(const std::optional<std::string>& error) {
    if (error) engine::Log::Warning("Failed to gather consent with error: " + *error);
    else engine::Log::Info(std::string("Consent status: ") + ConsentService::ToString(ConsentService::Get().Status()));
    // An error alone does not rule adverts out: the choice rests on CanRequestAds, whatever the
    // error.
    if (CanRequestAds()) {
        OnConsentSucess.Invoke();
        StartAdService();
    } else {
        OnConsentFail.Invoke();
        GoToNextScene();
    }
}

void GoogleAppTracking::StartAdService() {
    // This tests for a value, not for true: a start still under way (false) also counts, so a
    // second caller moves on without waiting for the callback.
    if (_isInitialized.has_value()) {
        GoToNextScene();
        return;
    }
    _isInitialized = false;
    engine::Log::Info("Starting the app-open advert service");
    engine::Handle<GoogleAppTracking> self(this);
    AdServices::AppOpen().Initialize([self](const IAppOpenAdService::AdapterStates* states) {
        if (!states) {
            _isInitialized = false;
            engine::Log::Error("The app-open advert service reported no adapter states");
        } else {
            for (const auto& [adapter, state] : *states) engine::Log::Info("Adapter " + adapter + " is " + state);
            _isInitialized = true;
        }
        // Reached after a failed start too, so missing adapter states do not hold up the
        // hand-over.
        if (auto* tracking = self.Get()) tracking->GoToNextScene();
    });
}

void GoogleAppTracking::GoToNextScene() {
    if (hasCalledSceneShift) return;
    hasCalledSceneShift = true;
    if (shouldShowAOAOnCMP) {
        if (AppOpenAdManager* appOpen = AppOpenAdManager::instance.Get()) {
            appOpen->showShowOpenAdOnOpen = true;
            appOpen->LoadAd();
        }
    }
    IAdNetwork& mediation = AdServices::Mediation();
    mediation.SetConsent(true);
    mediation.SetMetaData("do_not_sell", "false");
    // The form promises non-personalised adverts to a player who declines; the service must know.
    mediation.SetPersonalisedAdverts(ConsentService::PersonalisedAdvertsAllowed());
    if (engine::GameObject* step = handOver.Get()) {
        step->SetActive(true);
        return;
    }
    engine::Runtime::Get().LoadScene(nextScene);
}

}  // namespace Tumblekin
