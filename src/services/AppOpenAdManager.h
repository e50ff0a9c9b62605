#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "services/AppOpenAdListener.h"

#include <limits>
#include <string>

namespace Tumblekin {

// App-open adverts of the second advert service: loaded through three tiers of unit
// identifiers, shown at the first opening and when the player returns to the app, never
// right after another full-screen advert and not before the first match was ever started.
class AppOpenAdManager : public engine::Component, public AppOpenAdListener {
public:
    static constexpr double kUsableSeconds = 4.0 * 3600.0;  // a loaded advert expires after 4 hours
    // Number of app-open units tried in turn.
    static constexpr int kTierCount = 3;

    // The app-open manager of the current run.
    static inline engine::Handle<AppOpenAdManager> instance;
    // Show an app-open advert when the game opens.
    static inline bool ConfigOpenApp = true;
    // Show an app-open advert when the game returns from the background.
    static inline bool ConfigResumeApp = true;
    // The first app-open advert of the run has been shown.
    static inline bool hasDisplayedFirstAd = false;
    // Reset with the others at start; nothing else reads it (AdConstants::resumeFromAds is the one used).
    static inline bool ResumeFromAds = false;

    // The app-open unit being tried now, 1 to kTierCount; a failed load moves to the next.
    int tierIndex = 1;
    bool showShowOpenAdOnOpen = true;  // show the first loaded advert at once

    // The manager, created on its own kept object when there is none.
    static AppOpenAdManager* Instance();

    const char* TypeName() const override { return "AppOpenAdManager"; }
    void Awake() override;
    void OnDestroy() override;

    void LoadAd();
    void ShowAdIfAvailable();
    bool IsAdAvailable() const;
    bool isShowingAd() const { return isShowingAd_; }
    // Replaces the load time of the held advert (tests of the 4-hour limit).
    void SetLoadTimeForTests(double realSeconds) { loadTime_ = realSeconds; }

    // AppOpenAdListener.
    void OnAppOpenLoaded(const ResponseInfo& response) override;
    void OnAppOpenLoadFailed(const std::string& reason) override;
    void OnAppOpenShown() override;
    void OnAppOpenShowFailed(const std::string& reason) override;
    void OnAppOpenDismissed() override;
    void OnAppOpenPaid(const AdValue& value, const ResponseInfo& response) override;

    static void ResetStaticsForTests();

private:
    std::string TierId() const;

    bool hasAd_ = false;
    bool isLoading_ = false;
    bool isShowingAd_ = false;
    double loadTime_ = -std::numeric_limits<double>::infinity();
    ResponseInfo response_;
    bool isDuplicate_ = false;
};

}  // namespace Tumblekin
