#pragma once

#include "services/AdKinds.h"

#include <string>
#include <string_view>

namespace Tumblekin {

class AdNetworkListener;

// The mediation advert service as the facade sees it: interstitials, rewarded videos,
// banners and medium rectangles. Results arrive later through the listener.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void SetListener(AdNetworkListener* listener) = 0;
    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual void SetConsent(bool consent) = 0;
    // The player's choice on the consent form: false asks for adverts that are not personalised.
    virtual void SetPersonalisedAdverts(bool personalised) = 0;
    // Lets the service put the game speed to 0 while a full-screen advert is up.
    virtual void SetPauseGameOnAds(bool pause) = 0;
    // True while a full-screen advert keeps the game paused underneath it.
    virtual bool HoldsGamePaused() const = 0;
    // The game speed to go back to once that advert closes (a game step that resumes play while
    // the advert is up lands here instead of running the match under it).
    virtual void SetGameSpeedAfterAdvert(float timeScale) = 0;
    virtual void Init(std::string_view appKey) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // mediumRectangle: the medium rectangle slot instead of the banner strip.
    virtual void LoadBanner(bool mediumRectangle, BannerPosition position, bool adaptive) = 0;
    virtual void DisplayBanner(bool mediumRectangle) = 0;
    virtual void HideBanner(bool mediumRectangle) = 0;
    virtual void DestroyBanner(bool mediumRectangle) = 0;
};

}  // namespace Tumblekin
