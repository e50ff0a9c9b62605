#pragma once

#include "engine/core/Handle.h"
#include "services/IAdNetwork.h"
#include "services/ServiceTimer.h"
#include "services/SimulatedAdSettings.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The advert formats of the stand-in services.
enum class SimulatedAdFormat : int { Interstitial = 0, Rewarded = 1, Banner = 2, Mrec = 3, AppOpen = 4 };

// A local mediation service: loads take their configured time and may fail or find no fill,
// full-screen adverts cover the game (paused underneath) with a countdown and a close button,
// a rewarded video grants its reward only when watched to the end, banners draw a strip, and
// every impression reports a made-up but plausible revenue.
class SimulatedAdNetwork : public IAdNetwork {
public:
    // The name the simulated network reports in impressions.
    static constexpr const char* kNetworkName = "SimulatedNetwork";

    SimulatedAdNetwork();
    ~SimulatedAdNetwork() override;

    // Settings shared by every stand-in advert service. `jsonTextOrPath` is either the JSON
    // document itself (it starts with "{") or the path of a file holding it. On bad input the
    // settings stay as they were and `error` names what was wrong and where.
    static bool Configure(std::string_view jsonTextOrPath, std::string* error = nullptr);
    // Reads the file named by TUMBLEKIN_ADS_CONFIG when that is set; true when nothing was wrong.
    static bool ConfigureFromEnvironment(std::string* error = nullptr);
    static void SetSettings(const SimulatedAdSettings& settings);
    static const SimulatedAdSettings& Settings();
    static SimulatedFormatSettings& FormatSettings(SimulatedAdFormat format);
    // Headless runs: a finished full-screen advert closes by itself, since nobody taps its X.
    static void SetAutoClose(bool autoClose);

    // IAdNetwork.
    void SetListener(AdNetworkListener* listener) override { listener_ = listener; }
    void SetMetaData(std::string_view key, std::string_view value) override;
    void SetConsent(bool consent) override { consent_ = consent; }
    void SetPersonalisedAdverts(bool personalised) override;
    void SetPauseGameOnAds(bool pause) override { pauseGameOnAds_ = pause; }
    bool HoldsGamePaused() const override { return showing_.has_value() && pauseGameOnAds_; }
    void SetGameSpeedAfterAdvert(float timeScale) override {
        if (showing_) showing_->timeScaleBefore = timeScale;
    }
    void Init(std::string_view appKey) override;
    void LoadInterstitial() override { Load(SimulatedAdFormat::Interstitial); }
    bool IsInterstitialReady() const override { return IsReady(SimulatedAdFormat::Interstitial); }
    void ShowInterstitial() override { ShowFullScreen(SimulatedAdFormat::Interstitial); }
    void LoadRewarded() override { Load(SimulatedAdFormat::Rewarded); }
    bool IsRewardedVideoAvailable() const override { return IsReady(SimulatedAdFormat::Rewarded); }
    void ShowRewardedVideo() override { ShowFullScreen(SimulatedAdFormat::Rewarded); }
    void LoadBanner(bool mediumRectangle, BannerPosition position, bool adaptive) override;
    void DisplayBanner(bool mediumRectangle) override;
    void HideBanner(bool mediumRectangle) override;
    void DestroyBanner(bool mediumRectangle) override;

    // What the player (or a test) does and sees.
    bool IsShowingFullScreen() const { return showing_.has_value(); }
    bool IsShowing(SimulatedAdFormat format) const { return showing_ && showing_->format == format; }
    // Seconds until the advert ends (rewarded: until its reward), 0 once it ended.
    double SecondsLeft() const;
    bool AdvertFinished() const { return showing_ && showing_->finished; }
    // The close button: ends the full-screen advert (a rewarded one without reward when early).
    void CloseAdvert();
    bool IsBannerVisible(bool mediumRectangle) const;
    bool IsReady(SimulatedAdFormat format) const;
    // When each load of a format was requested (real seconds), for tests and the developer log.
    const std::vector<double>& LoadRequestTimes(SimulatedAdFormat format) const;

    bool consent() const { return consent_; }
    bool personalisedAdverts() const { return personalised_; }
    const std::map<std::string, std::string>& metaData() const { return metaData_; }
    bool isInitialized() const { return initialized_; }

    // The made-up revenue of the n-th impression of a format: its configured value, varied by up
    // to a quarter either way so the reports look like real traffic.
    static double RevenueOf(SimulatedAdFormat format, int impressionNumber);

private:
    enum class SlotState { Empty, Loading, Ready };
    struct Slot {
        // Whether the slot holds nothing, is loading or holds a ready advert.
        SlotState state = SlotState::Empty;
        // When each load was asked for. Units: real seconds since start.
        std::vector<double> loadRequests;
        // Adverts of this format shown so far.
        int impressions = 0;
        bool visible = false;  // banners only
        // The banner's on-screen object, while shown.
        engine::Handle<engine::GameObject> view;
    };
    struct Showing {
        // What is being shown.
        SimulatedAdFormat format;
        // When it appeared. Units: real seconds since start.
        double startedAt = 0.0;
        // How long it lasts (until the reward for a rewarded video). Units: real seconds.
        double length = 0.0;
        // Its time is up: the close button may be used.
        bool finished = false;
        // The game speed to give back when it closes.
        float timeScaleBefore = 1.0f;
        // The advert's full-screen object.
        engine::Handle<engine::GameObject> view;
    };

    void Load(SimulatedAdFormat format);
    void FinishLoad(SimulatedAdFormat format);
    void ReportLoaded(SimulatedAdFormat format);
    void ReportLoadFailed(SimulatedAdFormat format, int code);
    void ShowFullScreen(SimulatedAdFormat format);
    void ReportShowFailed(SimulatedAdFormat format, int code);
    void OnAdvertEnded();
    void ReportImpression(SimulatedAdFormat format);
    void ShowBannerView(bool mediumRectangle);
    Slot& SlotOf(SimulatedAdFormat format) { return slots_[static_cast<int>(format)]; }
    const Slot& SlotOf(SimulatedAdFormat format) const { return slots_.at(static_cast<int>(format)); }

    AdNetworkListener* listener_ = nullptr;
    bool consent_ = false;
    bool personalised_ = true;
    bool pauseGameOnAds_ = true;
    bool initialized_ = false;
    BannerPosition bannerPosition_ = BannerPosition::BOTTOM;
    std::map<std::string, std::string> metaData_;
    std::map<int, Slot> slots_;
    std::optional<Showing> showing_;
    ServiceTimer timer_;
};

}  // namespace Tumblekin
