/*
 * Runs the game's adverts on top of one IAdNetwork: requests come in through methods such as
 * ShowAd and ShowBannerAd, and results come back through callbacks, because Awake registers the
 * controller as the network's listener. Interstitials, rewarded videos and banners each have a
 * loading flag and a failure count, which the callbacks update to time the next load.
 * StartAdController has to be called to set the SDK going, and OnSdkInitialized then starts the
 * first loads. A rewarded request that finds no video may fall back to an interstitial, and flags
 * in AdConstants carry that state from the request to the closing callback.
 */
#include "services/AdController.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "services/AdConstants.h"
#include "services/AdServices.h"
#include "services/AdsIds.h"
#include "services/ByteBrewAnalyticsManager.h"
#include "services/ConsentService.h"
#include "services/IAdNetwork.h"
#include "services/InappReviewManager.h"
#include "services/VelmoAnalysisManager.h"
#include "state/StoreKeys.h"
#include "state/SaturatingCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tumblekin {
namespace {

void LogLine(const std::string& text) { engine::Log::Info(text); }

void ReportToSecondService(const char* adType) {
    if (ByteBrewAnalyticsManager* second = ByteBrewAnalyticsManager::instance.Get()) second->adAnalysis(adType);
}

}  // namespace

// Real time rather than game time, so the pauses between adverts keep running out while the game
// itself is paused.
double AdController::Now() { return engine::Time::realtimeSinceStartup(); }

IAdNetwork& AdController::Network() const { return AdServices::Mediation(); }

// The wait doubles with each failure in a row: 1 failure gives 2 seconds, 3 give 8, until
// kMaxRetryExponent stops the growth. A count of 0 gives 1 second, which is the usual wait after
// an interstitial that loaded and was then closed.
float AdController::RetryDelay(int failedAttempts) {
    return std::pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, failedAttempts)));
}

// The events without arguments share one type and fit in a loop; the two that carry a value are
// cleared separately. A new event has to be added here as well.
void AdController::ClearEventsForTests() {
    for (GameEvent<>* event : {&bannerLoadingFailedMethod, &bannerLoadingSuccessfulMethod, &gaveRewardMethod,
                               &reviewDialogMethod, &noRewardedVideoMethod, &cancelRewardedAdMethod,
                               &rewardedAdLoadMethod, &rewardedAdLoadFailedMethod, &rewardedAdShowingMethod,
                               &rewardedAdShowingFailedMethod})
        event->Clear();
    onFirebaseRemoteConfigSuccess.Clear();
    updateGameSoundMethod.Clear();
}

// ---------------------------------------------------------------- creation

void AdController::Awake() {
    // Only the first controller stays. A later one marks itself as a duplicate before it is
    // destroyed, so that OnDestroy leaves the first one's listener and instance alone, and it
    // returns here before it can count another session.
    if (AdController* existing = instance.Get(); existing && existing != this) {
        isDuplicate_ = true;
        engine::Runtime::Get().Destroy(&gameObject());
        return;
    }
    instance = this;
    if (dontDestroyOnLoad) engine::DontDestroyOnLoad(&gameObject());

    engine::Prefs::SetInt(StoreKeys::GameSession, SaturatingCounter::Add(engine::Prefs::GetInt(StoreKeys::GameSession, 0), 1));

    IAdNetwork& network = Network();
    PassPrivacyMetaData();
    network.SetPauseGameOnAds(true);
    network.SetConsent(true);
    network.SetPersonalisedAdverts(ConsentService::PersonalisedAdvertsAllowed());
    network.SetListener(this);

    // The first interstitial has to wait out the pause too: with a controller created at 3 seconds
    // and a delay of 10, none is allowed until after 13.
    currentTime_Interstitial = Now();
    // The screen never sleeps while the game runs; on the desktop there is nothing to keep awake.
    LogLine("Start adcontroller");
    iapInstance = GetComponent<InappReviewManager>();
    if (!iapInstance) iapInstance = gameObject().AddComponent<InappReviewManager>();
}

void AdController::OnDestroy() {
    // Only the controller held in `instance` detaches itself. The network would otherwise keep
    // calling a destroyed listener.
    if (isDuplicate_ || instance.Get() != this) return;
    Network().SetListener(nullptr);
    instance.Reset();
}

void AdController::PassPrivacyMetaData() {
    IAdNetwork& network = Network();
    network.SetMetaData("is_child_directed", "false");
    network.SetMetaData("do_not_sell", "false");
    network.SetMetaData("AdMob_TFCD", "false");
    network.SetMetaData("AdMob_TFUA", "false");
}

void AdController::StartAdController() {
    // sdkStarting_ covers the time between Init and its callback, so a repeated call cannot
    // initialise the network twice. It is set before Init because OnSdkInitialized clears it.
    if (isSdkInitialized || sdkStarting_) return;
    sdkStarting_ = true;
    PassPrivacyMetaData();
    LogLine("Validating the advert integration");
    Network().Init(AdsIds::Current().SDKKey);
}

void AdController::OnSdkInitialized() {
    LogLine("-------- IS SDK INITILIZATION COMPLETE--------");
    sdkStarting_ = false;
    isSdkInitialized = true;
    if (showBannerOnIntialization) ShowBannerAd(bannerAd);
    LoadInterstitial();
    LoadRewarded();
}

// ---------------------------------------------------------------- requests

void AdController::ShowAd(AdType type) {
    // callOnlyAdmob diverts only the INTERSTITIAL and REWARDED kinds; STATIC and
    // SECOND_INTERSTITIAL go to the mediation whatever it says. Every interstitial requested here
    // passes true and so respects the pause between adverts.
    switch (type) {
        case AdType::STATIC: ShowInterstitial(true); break;
        case AdType::INTERSTITIAL:
            if (callOnlyAdmob) SecondServiceRequest(AdType::INTERSTITIAL_ADMOB);
            else ShowInterstitial(true);
            break;
        case AdType::REWARDED:
            if (callOnlyAdmob) SecondServiceRequest(AdType::REWARD_ADMOB);
            else ShowRewardedAd();
            break;
        case AdType::SECOND_INTERSTITIAL: ShowInterstitial(true); break;
        case AdType::INTERSTITIAL_ADMOB:
        case AdType::REWARDED_INTERSTITIAL_ADMOB:
        case AdType::REWARD_ADMOB:
        case AdType::STATIC_ADMOB: SecondServiceRequest(type); break;
        case AdType::LP_INTERSTITIAL_REWARDED:
        case AdType::OPEN_AD: break;
    }
}

// The second service serves only app-open adverts here: its rewarded kinds report that no
// video is available, the rest only say so in the log.
void AdController::SecondServiceRequest(AdType type) {
    LogLine("Ad not enable");
    if (type == AdType::REWARD_ADMOB || type == AdType::REWARDED_INTERSTITIAL_ADMOB) NoAdAvailable();
}

// Answers only whether the pause is over, not whether an advert is loaded; ShowInterstitial checks
// that itself. The current delay serves as the fallback for the remote value, so the last one
// known stays in use.
bool AdController::IsInterstitialAdAvailable() {
    AdConstants::adDelay =
        VelmoAnalysisManager::RemoteNumber(VelmoAnalysisManager::kInterstitialDelay, AdConstants::adDelay);
    return Now() > currentTime_Interstitial + AdConstants::adDelay;
}

// The pause counts from the moment the last video closed. With AdDelayReward at 1, a video closed
// at 50 seconds allows the next from 51 on, provided one is loaded and the switch is on.
bool AdController::IsRewardedAdAvailable() const {
    return Network().IsRewardedVideoAvailable() && AdConstants::showRewardedAd &&
           Now() - currentTime_Rewarded >= AdConstants::AdDelayReward;
}

void AdController::ReportAdvertShown(AdType type) {
    if (VelmoAnalysisManager* analytics = VelmoAnalysisManager::instance()) analytics->AdAnalysis(type);
}

void AdController::ShowInterstitial(bool shouldUseAdDelay) {
    if (Network().IsInterstitialReady()) {
        // An interstitial standing in for a rewarded video skips the pause, since the player asked
        // for it.
        if (AdConstants::isShowingLPIntersititialReward) {
            ShowFullScreenInterstitial(AdType::LP_INTERSTITIAL_REWARDED);
            return;
        }
        AdConstants::adDelay =
            VelmoAnalysisManager::RemoteNumber(VelmoAnalysisManager::kInterstitialDelay, AdConstants::adDelay);
        // The limit itself still counts as too early: with the pause started at 100 seconds and a
        // delay of 10, a request at 110 is refused and one at 110.5 goes through. A refused
        // request leaves the loaded advert ready for later.
        if (shouldUseAdDelay && Now() <= currentTime_Interstitial + AdConstants::adDelay) {
            LogLine("-------- Interstitial Ad retur due to ad delay --------");
            return;
        }
        ShowFullScreenInterstitial(AdType::INTERSTITIAL);
        return;
    }
    if (AdConstants::isShowingLPIntersititialReward) {
        NoAdAvailable();
        AdConstants::isShowingLPIntersititialReward = false;
    } else if (callAdmobIntersititialOnFail) {
        SecondServiceRequest(AdType::INTERSTITIAL_ADMOB);
    }
    LogLine("-------- Interstitial Ad is not ready yet --------");
    LoadInterstitial();
}

void AdController::ShowFullScreenInterstitial(AdType reportedAs) {
    ReportAdvertShown(reportedAs);
    // Sound goes off before the advert opens. OnInterstitialClosed and OnInterstitialShowFailed
    // both turn it back on, so any new way out of an interstitial has to do the same.
    UpdateGame_Sounds_Banners(false);
    AdConstants::resumeFromAds = true;
    Network().ShowInterstitial();
}

void AdController::ShowRewardedAd() {
    // Both flags are cleared first so that the outcome of an earlier advert cannot decide this
    // reward.
    AdConstants::isShowingLPIntersititialReward = false;
    AdConstants::sawRewarded = false;
    if (IsRewardedAdAvailable()) {
        ReportAdvertShown(AdType::REWARDED);
        UpdateGame_Sounds_Banners(false);
        AdConstants::resumeFromAds = true;
        Network().ShowRewardedVideo();
        return;
    }
    LogLine("-------- Rewarded Ad is not ready yet --------");
    // A video can be loaded and still be refused because of the reward pause or the switch; only a
    // missing one needs a load.
    if (!Network().IsRewardedVideoAvailable()) LoadRewarded();
    RewardedFallback();
}

void AdController::RewardedFallback() {
    if (CallLpIntersititial || CallLpIntersititialAndAdmobIntersititial) {
        // The flag has to be set before the call, because ShowInterstitial reads it to skip the
        // pause and to choose its answer when nothing is loaded.
        AdConstants::isShowingLPIntersititialReward = true;
        ShowInterstitial(false);
    } else {
        NoAdAvailable();
    }
}

// Turns sawRewarded into exactly one of the two outcomes, reward or cancel. It runs when an advert
// closes, so the reward has to be reported before the close to count.
void AdController::DecideForReward() {
    if (AdConstants::sawRewarded) {
        LogLine("DecideForReward GaveReward");
        GaveReward();
    } else {
        LogLine("DecideForReward CancelReward");
        CancelReward();
    }
}

void AdController::GaveReward() {
    // With this option on, a reward also restarts the interstitial pause, so an ordinary
    // interstitial does not follow it straight away.
    if (shouldResetIntersititialTimeOnReward) ResetInterstitialTime();
    LogLine("-------- Gave Reward --------");
    gaveRewardMethod.Invoke();
}

void AdController::CancelReward() {
    LogLine("-------- Reward Skipped --------");
    cancelRewardedAdMethod.Invoke();
}

void AdController::NoAdAvailable() {
    LogLine("-------- No Rewarded Ad Available --------");
    noRewardedVideoMethod.Invoke();
}

void AdController::ResetInterstitialTime() { currentTime_Interstitial = Now(); }

void AdController::UpdateGame_Sounds_Banners(bool soundOn) {
    LogLine(std::string("-------- Game Sound => ") + (soundOn ? "ON" : "OFF") + " --------");
    updateGameSoundMethod.Invoke(soundOn);
}

void AdController::OnFirebaseCompleteFetching(const RemoteValueTable& values) {
    onFirebaseRemoteConfigSuccess.Invoke(values);
}

// The argument is ignored; the stored RATE_KEY alone decides. The medium rectangle is removed
// before the review flow begins.
void AdController::PromptRateMenu(bool) {
    if (engine::Prefs::GetInt(StoreKeys::RATE_KEY, 1) != 1) return;
    DestroyBannerAd(BannerAdTypes::Mrec);
    if (iapInstance) iapInstance->StartReviewFlow();
}

// ---------------------------------------------------------------- loading

// A load waiting out its back-off is part of the running attempt: a request in the meantime
// starts no second chain of retries.
void AdController::LoadInterstitial() {
    if (isInterstitialAdisbeingLoaded || interstitialRetryPending_ || Network().IsInterstitialReady()) return;
    isInterstitialAdisbeingLoaded = true;
    Network().LoadInterstitial();
}

void AdController::ScheduleInterstitialLoad(float delay) {
    // One timer at most: a second call neither restarts nor shortens the wait that is already
    // running.
    if (interstitialRetryPending_) return;
    interstitialRetryPending_ = true;
    Invoke([this] {
        // Cleared before the load, because LoadInterstitial turns back while a retry is pending.
        // ScheduleRewardedLoad keeps the same order.
        interstitialRetryPending_ = false;
        LoadInterstitial();
    }, delay);
}

void AdController::ScheduleRewardedLoad(float delay) {
    if (rewardedRetryPending_) return;
    rewardedRetryPending_ = true;
    Invoke([this] {
        rewardedRetryPending_ = false;
        LoadRewarded();
    }, delay);
}

void AdController::LoadRewarded() {
    if (isRewardedAdisbeingLoaded || rewardedRetryPending_ || Network().IsRewardedVideoAvailable()) return;
    isRewardedAdisbeingLoaded = true;
    Network().LoadRewarded();
}

// ---------------------------------------------------------------- interstitial events

void AdController::OnInterstitialLoaded() {
    isInterstitialAdisbeingLoaded = false;
    interstitialRetryAttempt = 0;
}

void AdController::OnInterstitialLoadFailed(int errorCode) {
    ++interstitialRetryAttempt;
    LogLine("-------- Interstitial failed to load with error code: " + std::to_string(errorCode) + " --------");
    // Unless this is cleared, the scheduled LoadInterstitial would take the failed attempt for one
    // still running and never start.
    isInterstitialAdisbeingLoaded = false;
    ScheduleInterstitialLoad(RetryDelay(interstitialRetryAttempt));
}

void AdController::OnInterstitialShowFailed(int errorCode) {
    UpdateGame_Sounds_Banners(true);
    LogLine("-------- Interstitial failed to display with error code: " + std::to_string(errorCode) + " --------");
    ScheduleInterstitialLoad(RetryDelay(interstitialRetryAttempt));
    if (AdConstants::isShowingLPIntersititialReward) {
        NoAdAvailable();
        AdConstants::isShowingLPIntersititialReward = false;
    } else if (callAdmobIntersititialOnFail) {
        SecondServiceRequest(AdType::INTERSTITIAL_ADMOB);
    }
}

void AdController::OnInterstitialClosed() {
    LogLine("-------- Interstitial dismissed --------");
    ResetInterstitialTime();
    UpdateGame_Sounds_Banners(true);
    ScheduleInterstitialLoad(RetryDelay(interstitialRetryAttempt));
    // The flag is dropped only after DecideForReward has run, and the next interstitial then
    // counts as an ordinary one.
    if (AdConstants::isShowingLPIntersititialReward) {
        DecideForReward();
        AdConstants::isShowingLPIntersititialReward = false;
    }
    ReportToSecondService("Interstitial");
}

// ---------------------------------------------------------------- rewarded events

void AdController::OnRewardedLoaded() {
    isRewardedAdisbeingLoaded = false;
    rewardedRetryAttempt = 0;
    rewardedAdLoadMethod.Invoke();
}

void AdController::OnRewardedLoadFailed(int errorCode) {
    ++rewardedRetryAttempt;
    LogLine("-------- Rewarded failed to load with error code: " + std::to_string(errorCode) + " --------");
    isRewardedAdisbeingLoaded = false;
    rewardedAdLoadFailedMethod.Invoke();
    ScheduleRewardedLoad(RetryDelay(rewardedRetryAttempt));
}

void AdController::OnRewardedShown() { rewardedAdShowingMethod.Invoke(); }

// Only notes the reward. Listeners hear of it from OnRewardedClosed, when the advert is gone and
// the sound is back on.
void AdController::OnRewardedReward() {
    LogLine("-------- Rewarded ad received reward --------");
    AdConstants::sawRewarded = true;
}

void AdController::OnRewardedClosed() {
    LogLine("-------- Rewarded ad dismissed --------");
    // Starts the reward pause that IsRewardedAdAvailable measures.
    currentTime_Rewarded = Now();
    UpdateGame_Sounds_Banners(true);
    DecideForReward();
    ReportToSecondService("Reward");
    // The next video loads straight away, so the next request only waits for the reward pause.
    LoadRewarded();
}

void AdController::OnRewardedShowFailed(int) {
    LogLine("-------- Rewarded ad failed to display --------");
    UpdateGame_Sounds_Banners(true);
    rewardedAdShowingFailedMethod.Invoke();
    // The next video is requested before the fallback, which may open an interstitial in place of
    // the one that failed.
    LoadRewarded();
    RewardedFallback();
}

// ---------------------------------------------------------------- banners

void AdController::ShowBannerAd(BannerAdTypes type) {
    if (!AdConstants::showBannerAd) return;
    switch (type) {
        case BannerAdTypes::BANNER:
        case BannerAdTypes::ADAPTIVE:
            if (callOnlyAdmob) LogLine("Ad not enable");
            else ShowMediationBanner(false, type);
            break;
        case BannerAdTypes::Mrec: ShowMediationBanner(true, type); break;
        case BannerAdTypes::IDLE_NATIVE: break;
        case BannerAdTypes::BANNER_ADMOB:
        case BannerAdTypes::MREC_ADMOB:
        case BannerAdTypes::ADAPTIVE_ADMOB: LogLine("Ad not enable"); break;
    }
}

void AdController::ShowMediationBanner(bool mediumRectangle, BannerAdTypes type) {
    pendingBannerType_ = type;
    if (isBannerAdisbeingLoaded) return;
    // Only the flat banner sets the loading flag, because OnBannerLoaded and OnBannerLoadFailed
    // clear it only for that kind; set for a medium rectangle, it would stay on and block later
    // banners.
    if (!mediumRectangle) isBannerAdisbeingLoaded = true;
    Network().LoadBanner(mediumRectangle, bannerPosition, isAdaptiveBanner || type == BannerAdTypes::ADAPTIVE);
}

// Hiding leaves the loading flag as it is, whereas DestroyBannerAd clears it so that a new banner
// can be requested at once. In both, the medium rectangle leaves the flat banner's flags
// untouched.
void AdController::HideBannerAd(BannerAdTypes type) {
    switch (type) {
        case BannerAdTypes::BANNER:
        case BannerAdTypes::ADAPTIVE:
            Network().HideBanner(false);
            isBannerAdShowing = false;
            bannerShowing = BannerShowing::None;
            break;
        case BannerAdTypes::Mrec: Network().HideBanner(true); break;
        default: LogLine("Ad not enable"); break;
    }
}

void AdController::DestroyBannerAd(BannerAdTypes type) {
    switch (type) {
        case BannerAdTypes::BANNER:
        case BannerAdTypes::ADAPTIVE:
            Network().DestroyBanner(false);
            isBannerAdShowing = false;
            isBannerAdisbeingLoaded = false;
            bannerShowing = BannerShowing::None;
            break;
        case BannerAdTypes::Mrec: Network().DestroyBanner(true); break;
        default: LogLine("Ad not enable"); break;
    }
}

void AdController::OnBannerLoaded(bool mediumRectangle) {
    if (!mediumRectangle) {
        isBannerAdisbeingLoaded = false;
        isBannerAdShowing = true;
        bannerRetryAttempt = 0;
        // The callback tells only the two shapes apart, so whether the flat banner was adaptive
        // comes from the last requested type.
        bannerShowing =
            pendingBannerType_ == BannerAdTypes::ADAPTIVE ? BannerShowing::Adaptive : BannerShowing::Banner;
    } else {
        bannerShowing = BannerShowing::Mrec;
    }
    bannerLoadingSuccessfulMethod.Invoke();
    if (VelmoAnalysisManager* analytics = VelmoAnalysisManager::instance())
        analytics->AdAnalysis(mediumRectangle ? BannerAdTypes::Mrec : pendingBannerType_);
}

void AdController::OnBannerLoadFailed(bool mediumRectangle, int errorCode) {
    LogLine("-------- Banner failed to load with error code: " + std::to_string(errorCode) + " --------");
    bannerLoadingFailedMethod.Invoke();
    // Only flat banners are retried; a medium rectangle waits for the next request.
    if (mediumRectangle) return;
    isBannerAdisbeingLoaded = false;
    ++bannerRetryAttempt;
    // The type is copied into the timer, so a different request made during the wait does not
    // change what is retried. After a first failure that wait is 2 seconds, and ShowBannerAd
    // checks the banner switch again when it ends.
    BannerAdTypes type = pendingBannerType_;
    Invoke([this, type] { ShowBannerAd(type); }, RetryDelay(bannerRetryAttempt));
}

void AdController::OnImpression(const ImpressionData& impression) {
    if (VelmoAnalysisManager* analytics = VelmoAnalysisManager::instance()) analytics->PaidAdAnalytics(&impression);
}

}  // namespace Tumblekin
