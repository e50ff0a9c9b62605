#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "services/AdKinds.h"
#include "services/AdNetworkListener.h"
#include "services/GameEvent.h"
#include "services/RemoteConfigValue.h"

#include <cstdint>
#include <limits>

namespace Tumblekin {

class IAdNetwork;
class InappReviewManager;

// The one door through which the game asks for adverts: interstitials with pacing, rewarded
// videos whose outcome comes back as events, banners and the rating prompt. The advert
// services behind it are reached through AdServices.
class AdController : public engine::Component, public AdNetworkListener {
public:
    using AdType = Tumblekin::AdType;
    using BannerAdTypes = Tumblekin::BannerAdTypes;
    using BannerShowing = Tumblekin::BannerShowing;

    static constexpr int kMaxRetryExponent = 6;  // load retries wait 2, 4, ... 64 s
    static inline engine::Handle<AdController> instance;

    // Settings.
    bool isSdkInitialized = false;
    bool callOnlyAdmob = false;
    bool isAdaptiveBanner = false;
    bool shouldBannerIgnoreNotchArea = false;
    BannerPosition bannerPosition = BannerPosition::BOTTOM;
    BannerAdTypes bannerAd = BannerAdTypes::BANNER;
    bool showBannerOnIntialization = false;
    bool callAdmobIntersititialOnFail = false;
    bool shouldResetIntersititialTimeOnReward = false;
    bool CallLpIntersititial = false;
    bool CallLpIntersititialAndAdmobIntersititial = false;
    bool CallAdmobReward = false;
    bool dontDestroyOnLoad = true;

    // Load and show state.
    int32_t interstitialRetryAttempt = 0;
    int32_t rewardedRetryAttempt = 0;
    int32_t bannerRetryAttempt = 0;
    bool isInterstitialAdisbeingLoaded = false;
    bool isRewardedAdisbeingLoaded = false;
    bool isBannerAdisbeingLoaded = false;
    bool isBannerAdShowing = false;
    BannerShowing bannerShowing = BannerShowing::None;
    // When each pause last restarted, in real seconds of the engine clock (it runs on while the
    // game is paused, as a wall clock would).
    double currentTime_Interstitial = -std::numeric_limits<double>::infinity();
    double currentTime_SecondInterstitial = -std::numeric_limits<double>::infinity();
    double currentTime_Rewarded = -std::numeric_limits<double>::infinity();
    InappReviewManager* iapInstance = nullptr;

    // Events.
    static inline GameEvent<> bannerLoadingFailedMethod;
    static inline GameEvent<> bannerLoadingSuccessfulMethod;
    static inline GameEvent<> gaveRewardMethod;
    static inline GameEvent<> reviewDialogMethod;
    static inline GameEvent<> noRewardedVideoMethod;
    static inline GameEvent<> cancelRewardedAdMethod;
    static inline GameEvent<> rewardedAdLoadMethod;
    static inline GameEvent<> rewardedAdLoadFailedMethod;
    static inline GameEvent<> rewardedAdShowingMethod;
    static inline GameEvent<> rewardedAdShowingFailedMethod;
    static inline GameEvent<const RemoteValueTable&> onFirebaseRemoteConfigSuccess;
    static inline GameEvent<bool> updateGameSoundMethod;  // false: game sound off

    const char* TypeName() const override { return "AdController"; }
    void Awake() override;
    void OnDestroy() override;

    // The game's requests.
    void ShowAd(AdType type);
    bool IsInterstitialAdAvailable();
    bool IsRewardedAdAvailable() const;
    void ShowBannerAd(BannerAdTypes type);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type);
    void PromptRateMenu(bool ratePopUp);

    // The other services' calls.
    void StartAdController();
    void OnFirebaseCompleteFetching(const RemoteValueTable& values);
    void ResetInterstitialTime();
    void UpdateGame_Sounds_Banners(bool soundOn);

    // The flows behind ShowAd.
    void ShowInterstitial(bool shouldUseAdDelay);
    void ShowRewardedAd();
    void DecideForReward();
    void GaveReward();
    void CancelReward();
    void NoAdAvailable();
    void LoadInterstitial();
    void LoadRewarded();

    // Back-off of the n-th failed load in a row, in seconds.
    static float RetryDelay(int failedAttempts);
    // FOR TESTS: drops every handler of the static events.
    static void ClearEventsForTests();

    // AdNetworkListener.
    void OnSdkInitialized() override;
    void OnInterstitialLoaded() override;
    void OnInterstitialLoadFailed(int errorCode) override;
    void OnInterstitialShowFailed(int errorCode) override;
    void OnInterstitialClosed() override;
    void OnRewardedLoaded() override;
    void OnRewardedLoadFailed(int errorCode) override;
    void OnRewardedShown() override;
    void OnRewardedReward() override;
    void OnRewardedShowFailed(int errorCode) override;
    void OnRewardedClosed() override;
    void OnBannerLoaded(bool mediumRectangle) override;
    void OnBannerLoadFailed(bool mediumRectangle, int errorCode) override;
    void OnImpression(const ImpressionData& impression) override;

private:
    IAdNetwork& Network() const;
    static double Now();
    void PassPrivacyMetaData();
    void ShowFullScreenInterstitial(AdType reportedAs);
    void RewardedFallback();
    void SecondServiceRequest(AdType type);
    void ReportAdvertShown(AdType type);
    void ShowMediationBanner(bool mediumRectangle, BannerAdTypes type);
    void ScheduleInterstitialLoad(float delay);
    void ScheduleRewardedLoad(float delay);

    bool isDuplicate_ = false;
    bool sdkStarting_ = false;
    bool interstitialRetryPending_ = false;
    bool rewardedRetryPending_ = false;
    BannerAdTypes pendingBannerType_ = BannerAdTypes::BANNER;
};

}  // namespace Tumblekin
