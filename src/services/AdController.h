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
    // The advert facade of the current run; empty before it is created.
    static inline engine::Handle<AdController> instance;

    // Settings.
    bool isSdkInitialized = false;
    // Send interstitials, rewarded videos and banners to the second service.
    bool callOnlyAdmob = false;
    // Ask for an adaptive banner instead of a fixed one.
    bool isAdaptiveBanner = false;
    // Let the banner overlap the screen's notch.
    bool shouldBannerIgnoreNotchArea = false;
    // Top or bottom of the screen.
    BannerPosition bannerPosition = BannerPosition::BOTTOM;
    // Which banner kind to load.
    BannerAdTypes bannerAd = BannerAdTypes::BANNER;
    // Show the banner as soon as the mediation service is ready.
    bool showBannerOnIntialization = false;
    // With no interstitial ready, try the second service's.
    bool callAdmobIntersititialOnFail = false;
    // A granted reward restarts the pause between interstitials.
    bool shouldResetIntersititialTimeOnReward = false;
    // With no rewarded video ready, show an interstitial in its place.
    bool CallLpIntersititial = false;
    // As CallLpIntersititial, trying the second service's interstitial too.
    bool CallLpIntersititialAndAdmobIntersititial = false;
    // Kept for the settings; nothing reads it.
    bool CallAdmobReward = false;
    // Keep the facade across scene loads.
    bool dontDestroyOnLoad = true;

    // Load and show state.
    int32_t interstitialRetryAttempt = 0;
    // Failed rewarded loads in a row; sets the retry wait.
    int32_t rewardedRetryAttempt = 0;
    // Failed banner loads in a row; sets the retry wait.
    int32_t bannerRetryAttempt = 0;
    // An interstitial load is under way.
    bool isInterstitialAdisbeingLoaded = false;
    // A rewarded video load is under way.
    bool isRewardedAdisbeingLoaded = false;
    // A banner load is under way.
    bool isBannerAdisbeingLoaded = false;
    // A banner is on screen.
    bool isBannerAdShowing = false;
    // Which banner kind is on screen.
    BannerShowing bannerShowing = BannerShowing::None;
    // When each pause last restarted, in real seconds of the engine clock (it runs on while the
    // game is paused, as a wall clock would).
    double currentTime_Interstitial = -std::numeric_limits<double>::infinity();
    // When the second interstitial slot's pause last restarted. Units: real seconds since start.
    double currentTime_SecondInterstitial = -std::numeric_limits<double>::infinity();
    // When the last rewarded video ended. Units: real seconds since start.
    double currentTime_Rewarded = -std::numeric_limits<double>::infinity();
    // The in-app review component on the same object.
    InappReviewManager* iapInstance = nullptr;

    // Events.
    static inline GameEvent<> bannerLoadingFailedMethod;
    // Fired when a banner loads.
    static inline GameEvent<> bannerLoadingSuccessfulMethod;
    // Fired when a rewarded video grants its reward.
    static inline GameEvent<> gaveRewardMethod;
    // Fired when the rating dialog should open.
    static inline GameEvent<> reviewDialogMethod;
    // Fired when a rewarded video was asked for and none is ready.
    static inline GameEvent<> noRewardedVideoMethod;
    // Fired when a rewarded video closes without its reward.
    static inline GameEvent<> cancelRewardedAdMethod;
    // Fired when a rewarded video loads.
    static inline GameEvent<> rewardedAdLoadMethod;
    // Fired when a rewarded video fails to load.
    static inline GameEvent<> rewardedAdLoadFailedMethod;
    // Fired when a rewarded video starts.
    static inline GameEvent<> rewardedAdShowingMethod;
    // Fired when a rewarded video fails to show.
    static inline GameEvent<> rewardedAdShowingFailedMethod;
    // Fired with the fetched remote values once they arrive.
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
