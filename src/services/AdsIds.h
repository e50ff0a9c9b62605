#pragma once

#include <string>

namespace Tumblekin {

// The advert unit identifiers and the mediation application key. They are settings of the
// build: the simulated services accept any text, a real service would take its own values.
struct AdsIds {
    std::string SDKKey = "tumblekin-simulated-app";
    std::string InterstitialAdUnitId = "tumblekin-interstitial";
    std::string RewardedAdUnitId = "tumblekin-rewarded";
    std::string BannerAdUnitId = "tumblekin-banner";
    // Tried in this order.
    std::string AppOpenAdTier1 = "tumblekin-app-open-high";
    std::string AppOpenAdTier2 = "tumblekin-app-open-medium";
    std::string AppOpenAdTier3 = "tumblekin-app-open-all";

    static AdsIds& Current() {
        static AdsIds ids;
        return ids;
    }
};

}  // namespace Tumblekin
