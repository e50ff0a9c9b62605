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
    static constexpr int kTierCount = 3;

    static inline engine::Handle<AppOpenAdManager> instance;
    static inline bool ConfigOpenApp = true;
    static inline bool ConfigResumeApp = true;
    static inline bool hasDisplayedFirstAd = false;
    static inline bool ResumeFromAds = false;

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
