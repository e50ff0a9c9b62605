#pragma once

namespace Tumblekin {

// Process-wide advert flags and the stored keys of the rating prompt.
class AdConstants {
public:
    AdConstants() = delete;

    // Minimum seconds between interstitials; refreshed from remote entry 3 whenever one is considered.
    inline static int adDelay = 10;
    // Minimum seconds between the end of one rewarded video and the next.
    inline static float AdDelayReward = 1.0f;

    inline static bool showBannerAd = true;
    inline static bool showAdaptiveBannerAd = true;
    inline static bool showNativeBannerAd = true;
    inline static bool showStaticAd = true;
    inline static bool showInterstitialAd = true;
    inline static bool showRewardedAd = true;
    inline static bool showRewardedInterstitialAd = true;
    inline static bool showApplovinAppOpen = true;
    inline static bool showAdmobAppOpen = true;

    inline static bool isShowingLPIntersititialReward = false;  // the interstitial stands in for a rewarded video
    inline static bool sawRewarded = false;                     // the rewarded video reported its reward
    inline static bool resumeFromAds = false;                   // next return to the app shows no app-open advert
    inline static bool IsAdWasShowing = false;
    inline static int firstAppOpenSession = 2;

    inline static bool canShowIOSFistAd = false;
    inline static bool shouldShowRateMenu = false;
    inline static bool isfirstTime = false;
    inline static bool isLowEndDevice = false;
    inline static bool limitAds = false;
    inline static bool isUiOverNgui = false;
    inline static bool showAppOpenAfterAd = false;

    // The rating prompt may still be offered ("RATE_KEY", 1 when absent).
    static bool shouldDisplayRateMenu();
    // "CP_Menu", read with 1 when absent; nothing writes it.
    static bool shouldDisplayCPMenu();
    // The player went to the store to rate: never offer the prompt again.
    static void userHasRatedApp();
    // From the second launch on.
    static bool CanShowFirstAppOpen();

    // FOR TESTS ONLY: every flag back to its process start value.
    static void ResetToStartValues();
};

}  // namespace Tumblekin
