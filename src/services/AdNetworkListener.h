#pragma once

#include <optional>
#include <string>

namespace Tumblekin {

// What the mediation service reports for one paid impression.
struct ImpressionData {
    std::string adNetwork;     // the network that served the advert
    std::string adUnit;        // "interstitial", "rewarded_video", "banner"
    // The advert format as the network names it.
    std::string adFormat;
    // The network instance that filled the request.
    std::string instanceName;
    std::optional<double> revenue;  // US dollars; absent when the network did not say
};

// Events of the mediation service, delivered on the game thread.
class AdNetworkListener {
public:
    virtual ~AdNetworkListener() = default;

    virtual void OnSdkInitialized() {}

    virtual void OnInterstitialLoaded() {}
    virtual void OnInterstitialLoadFailed(int /*errorCode*/) {}
    virtual void OnInterstitialShown() {}
    virtual void OnInterstitialShowFailed(int /*errorCode*/) {}
    virtual void OnInterstitialClosed() {}

    virtual void OnRewardedLoaded() {}
    virtual void OnRewardedLoadFailed(int /*errorCode*/) {}
    virtual void OnRewardedShown() {}
    virtual void OnRewardedReward() {}
    virtual void OnRewardedShowFailed(int /*errorCode*/) {}
    virtual void OnRewardedClosed() {}

    virtual void OnBannerLoaded(bool /*mediumRectangle*/) {}
    virtual void OnBannerLoadFailed(bool /*mediumRectangle*/, int /*errorCode*/) {}

    virtual void OnImpression(const ImpressionData& /*impression*/) {}
};

}  // namespace Tumblekin
