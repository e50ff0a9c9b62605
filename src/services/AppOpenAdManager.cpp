/*
 * Holds at most one loaded app-open advert and shows it on request. LoadAd asks the service for
 * the unit of the current tier, and the listener callbacks move the state on: a load stores the
 * advert's arrival time, a failure tries the next tier, and a dismissal or failed show drops the
 * advert and loads another. ShowAdIfAvailable marks the advert as showing before it calls the
 * service, and that mark stays until the dismissal or failure arrives.
 */
#include "services/AppOpenAdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "services/AdConstants.h"
#include "services/AdServices.h"
#include "services/AdsIds.h"
#include "services/IAppOpenAdService.h"
#include "services/VelmoAnalysisManager.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

double Now() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

AppOpenAdManager* AppOpenAdManager::Instance() {
    if (AppOpenAdManager* existing = instance.Get()) return existing;
    engine::GameObject* object = engine::CreateGameObject("AppOpenAdManager");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<AppOpenAdManager>();
}

void AppOpenAdManager::ResetStaticsForTests() {
    ConfigOpenApp = true;
    ConfigResumeApp = true;
    hasDisplayedFirstAd = false;
    ResumeFromAds = false;
}

void AppOpenAdManager::Awake() {
    if (AppOpenAdManager* existing = instance.Get(); existing && existing != this) {
        // The mark makes OnDestroy leave the first manager's listener and instance alone.
        isDuplicate_ = true;
        engine::Runtime::Get().Destroy(this);
        return;
    }
    instance = this;
    AdServices::AppOpen().SetListener(this);
}

void AppOpenAdManager::OnDestroy() {
    if (isDuplicate_ || instance.Get() != this) return;
    AdServices::AppOpen().SetListener(nullptr);
    instance.Reset();
}

std::string AppOpenAdManager::TierId() const {
    const AdsIds& ids = AdsIds::Current();
    switch (tierIndex) {
        case 2: return ids.AppOpenAdTier2;
        case 3: return ids.AppOpenAdTier3;
        default: return ids.AppOpenAdTier1;
    }
}

void AppOpenAdManager::LoadAd() {
    if (isLoading_ || IsAdAvailable()) return;
    isLoading_ = true;
    AdServices::AppOpen().Load(TierId());
}

// An advert loaded at second 100 is usable until just before second 14500; at exactly four hours
// it counts as expired.
bool AppOpenAdManager::IsAdAvailable() const { return hasAd_ && Now() - loadTime_ < kUsableSeconds; }

void AppOpenAdManager::OnAppOpenLoaded(const ResponseInfo& response) {
    isLoading_ = false;
    hasAd_ = true;
    response_ = response;
    loadTime_ = Now();
    // Whichever tier filled this advert, the next load starts from the first again.
    tierIndex = 1;
    if (showShowOpenAdOnOpen) {
        // Used up by the first load even when ConfigOpenApp is off, so later loads wait for a
        // request to show.
        showShowOpenAdOnOpen = false;
        if (ConfigOpenApp) ShowAdIfAvailable();
    }
}

void AppOpenAdManager::OnAppOpenLoadFailed(const std::string& reason) {
    isLoading_ = false;
    engine::Log::Warning("Failed to load AOA tier " + std::to_string(tierIndex) + " - id: " + TierId() +
                         ". Reason: " + reason);
    // isLoading_ is already cleared, otherwise LoadAd would return at once. Failures of tiers 1
    // and 2 retry immediately with 2 and 3; a failure of tier 3 goes back to 1 and stops until
    // something calls LoadAd again.
    if (tierIndex < kTierCount) {
        ++tierIndex;
        LoadAd();
    } else {
        tierIndex = 1;
    }
}

void AppOpenAdManager::ShowAdIfAvailable() {
    // The stored value defaults to 0, so nothing is shown or loaded from here until it has been
    // set.
    if (engine::Prefs::GetInt(StoreKeys::OpenAdOnStart, 0) == 0 || AdConstants::resumeFromAds) return;
    if (!VelmoAnalysisManager::RemoteBoolean(VelmoAnalysisManager::kAppOpenAllowed, true)) return;
    if (isShowingAd_) return;
    if (!IsAdAvailable()) {
        LoadAd();
        return;
    }
    if (VelmoAnalysisManager* analytics = VelmoAnalysisManager::instance()) analytics->AdAnalysis(AdType::OPEN_AD);
    isShowingAd_ = true;
    AdServices::AppOpen().Show();
}

void AppOpenAdManager::OnAppOpenShown() {
    hasDisplayedFirstAd = true;
}

void AppOpenAdManager::OnAppOpenShowFailed(const std::string& reason) {
    engine::Log::Warning("App open advert failed to show: " + reason);
    isShowingAd_ = false;
    hasAd_ = false;
    LoadAd();
}

void AppOpenAdManager::OnAppOpenDismissed() {
    AdConstants::resumeFromAds = false;
    isShowingAd_ = false;
    // Must come before LoadAd, which does nothing while a usable advert is held.
    hasAd_ = false;
    LoadAd();
}

void AppOpenAdManager::OnAppOpenPaid(const AdValue& value, const ResponseInfo& response) {
    if (VelmoAnalysisManager* analytics = VelmoAnalysisManager::instance())
        analytics->PaidAdAnalytics("AppOpen", &response, &value);
}

}  // namespace Tumblekin
