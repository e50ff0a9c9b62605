#pragma once

#include <string>

namespace Tumblekin {

// The advert unit identifiers and the mediation application key. They are settings of the
// build: the simulated services accept any text, a real service would take its own values.
struct AdsIds {
    // The app's key at the mediation service.
    std::string SDKKey = "tumblekin-simulated-app";
    // Advert unit of the interstitials.
    std::string InterstitialAdUnitId = "tumblekin-interstitial";
    // Advert unit of the rewarded videos.
    std::string RewardedAdUnitId = "tumblekin-rewarded";
    // Advert unit of the banners.
    std::string BannerAdUnitId = "tumblekin-banner";
    // Tried in this order.
    std::string AppOpenAdTier1 = "tumblekin-app-open-high";
    // App-open unit tried second.
    std::string AppOpenAdTier2 = "tumblekin-app-open-medium";
    // App-open unit tried last (any price).
    std::string AppOpenAdTier3 = "tumblekin-app-open-all";

    static AdsIds& Current() {
        static AdsIds ids;
        return ids;
    }
};

}  // namespace Tumblekin
