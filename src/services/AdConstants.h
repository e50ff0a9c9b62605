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

    // Banners may be shown at all.
    inline static bool showBannerAd = true;
    // Switch for adaptive banners; nothing reads it.
    inline static bool showAdaptiveBannerAd = true;
    // Switch for native banners; nothing reads it.
    inline static bool showNativeBannerAd = true;
    // Switch for static interstitials; nothing reads it.
    inline static bool showStaticAd = true;
    // Switch for interstitials; nothing reads it.
    inline static bool showInterstitialAd = true;
    // Rewarded videos may be shown at all.
    inline static bool showRewardedAd = true;
    // Switch for rewarded interstitials; nothing reads it.
    inline static bool showRewardedInterstitialAd = true;
    // Switch for the mediation's app-open advert; nothing reads it.
    inline static bool showApplovinAppOpen = true;
    // Switch for the second service's app-open advert; nothing reads it.
    inline static bool showAdmobAppOpen = true;

    inline static bool isShowingLPIntersititialReward = false;  // the interstitial stands in for a rewarded video
    inline static bool sawRewarded = false;                     // the rewarded video reported its reward
    inline static bool resumeFromAds = false;                   // next return to the app shows no app-open advert
    // Set when the rating flow starts; nothing reads it.
    inline static bool IsAdWasShowing = false;
    // Game sessions needed before the first app-open advert (see CanShowFirstAppOpen).
    inline static int firstAppOpenSession = 2;

    // Kept for the settings; nothing reads it.
    inline static bool canShowIOSFistAd = false;
    // Kept for the settings; nothing reads it.
    inline static bool shouldShowRateMenu = false;
    // Kept for the settings; nothing reads it.
    inline static bool isfirstTime = false;
    // Kept for the settings; nothing reads it.
    inline static bool isLowEndDevice = false;
    // Kept for the settings; nothing reads it.
    inline static bool limitAds = false;
    // Kept for the settings; nothing reads it.
    inline static bool isUiOverNgui = false;
    // Kept for the settings; nothing reads it.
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
