/*
 * Keeps the stored answers of the advert prompts in Prefs and resets the process-wide flags for
 * tests.
 */
#include "services/AdConstants.h"

#include "engine/storage/Prefs.h"
#include "services/AdController.h"
#include "state/StoreKeys.h"

namespace Tumblekin {

// Only a stored 1 allows the prompt, so the 0 written by userHasRatedApp turns it off.
bool AdConstants::shouldDisplayRateMenu() { return engine::Prefs::GetInt(StoreKeys::RATE_KEY, 1) == 1; }

bool AdConstants::shouldDisplayCPMenu() { return engine::Prefs::GetInt(StoreKeys::CP_Menu, 1) == 1; }

void AdConstants::userHasRatedApp() {
    engine::Prefs::SetInt(StoreKeys::RATE_KEY, 0);
    engine::Prefs::Save();
    if (AdController* ads = AdController::instance.Get()) ads->DestroyBannerAd(BannerAdTypes::BANNER);
}

bool AdConstants::CanShowFirstAppOpen() {
    // AdController::Awake raises the count; with a threshold of 2, a count of 1 fails and 2
    // passes.
    return engine::Prefs::GetInt(StoreKeys::GameSession, 0) >= firstAppOpenSession;
}

void AdConstants::ResetToStartValues() {
    // These values repeat the initialisers in the header, so both places have to change together.
    adDelay = 10;
    AdDelayReward = 1.0f;
    showBannerAd = showAdaptiveBannerAd = showNativeBannerAd = showStaticAd = showInterstitialAd = true;
    showRewardedAd = showRewardedInterstitialAd = showApplovinAppOpen = showAdmobAppOpen = true;
    isShowingLPIntersititialReward = sawRewarded = resumeFromAds = IsAdWasShowing = false;
    firstAppOpenSession = 2;
    canShowIOSFistAd = shouldShowRateMenu = isfirstTime = isLowEndDevice = limitAds = isUiOverNgui = false;
    showAppOpenAfterAd = false;
}

}  // namespace Tumblekin
