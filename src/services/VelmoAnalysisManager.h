#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "services/AdKinds.h"
#include "services/AppOpenAdListener.h"
#include "services/FirebaseRemoteData.h"
#include "services/GameEvent.h"
#include "services/RemoteConfigValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tumblekin {

struct ImpressionData;

// Starts the primary analytics service, sends the advert and paid-impression events, and holds
// the remote settings list that the rest of the game reads by position.
class VelmoAnalysisManager : public engine::Component {
public:
    // Positions of the remote settings list that the game reads.
    static constexpr size_t kInterstitialsAllowed = 0;
    // Remote settings entry: rewarded adverts allowed.
    static constexpr size_t kRewardedAllowed = 1;
    // Remote settings entry: app-open advert at start allowed.
    static constexpr size_t kAppOpenAllowed = 2;
    // Remote settings entry: least time between interstitials (seconds).
    static constexpr size_t kInterstitialDelay = 3;
    // Remote settings entry: interstitial when leaving a match for the menu.
    static constexpr size_t kInterstitialOnLeaveMatch = 4;
    // Wait before a failed analytics start or remote fetch is tried again. Units: game seconds.
    static constexpr float kRetrySeconds = 10.0f;

    // The analytics and remote settings manager of the current run.
    static inline engine::Handle<VelmoAnalysisManager> Instance;
    // The manager, or null after logging that it is missing.
    static VelmoAnalysisManager* instance();

    // Set once the primary analytics service has started; events are dropped before.
    bool sendAnalytics = false;
    // Fired when the primary analytics service has started.
    GameEvent<> OnFirebaseInitialized;
    // The remote settings list, read by position (see the entries above).
    std::vector<FirebaseRemoteData> remote_Data;
    // Fired when the remote settings have been fetched and applied.
    GameEvent<> OnRemoteConfigInitialized;
    // Settings: fetch the remote settings whenever the service has started, and where the
    // entries' defaults come from (an asset name) while the scene lists none.
    // Fetch the remote settings as soon as the service has started.
    bool fetchRemoteOnInitialized = true;
    // Content file of the bundled remote settings defaults.
    std::string remoteDefaultsAsset = "remote-settings/defaults";
    // The list is read all game long, so the manager normally outlives the start-up scene.
    // Keep the manager across scene loads.
    bool dontDestroyOnLoad = true;

    // Where the remote settings document is fetched from: a local file path or an http(s) URL.
    // Empty: TUMBLEKIN_REMOTE_SETTINGS, or nothing (every fetch then fails and is retried).
    static void SetRemoteSettingsSource(std::string source);
    static std::string RemoteSettingsSource();

    const char* TypeName() const override { return "VelmoAnalysisManager"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Remote settings.
    void FetchFireBase();
    void OnFetchAdsSettings(const FirebaseRemoteData& entry);
    void OnFetchLowEndDevicesSettings(const FirebaseRemoteData& entry);
    // Applies a fetched table: every entry whose name contains a key takes that key's value.
    void ApplyFetchedValues(const RemoteValueTable& values);
    // Readings by position for the rest of the game; the fallback when there is no manager or entry.
    static bool RemoteBoolean(size_t position, bool fallback);
    static int32_t RemoteNumber(size_t position, int32_t fallback);

    // Advert events (only while sendAnalytics).
    void AdAnalysis(AdType adType);
    void AdAnalysis(BannerAdTypes bannerType);
    // A paid impression of the mediation service.
    void PaidAdAnalytics(const ImpressionData* impression);
    // A paid impression of the app-open service: small amounts are saved up per format and sent
    // once they reach a cent.
    void PaidAdAnalytics(const std::string& format, const ResponseInfo* response, const AdValue* value);
    // The primary event of a milestone or other parameterless event.
    void SendEvent(const std::string& name);

    static const char* AdEventName(AdType adType);
    static const char* AdEventName(BannerAdTypes bannerType);  // null for IDLE_NATIVE

private:
    void StartPrimaryService();
    void FinishPrimaryStart();
    void LoadDefaults();
    void FetchFromFile(const std::string& path);
    void FetchFromUrl(const std::string& url);
    void OnFetchAnswered(const std::string& text, const std::string& source, const std::string& failure);
    void FetchFailed(const std::string& reason);

    bool isDuplicate_ = false;
    bool fetchPending_ = false;
    int fetchSubscription_ = 0;
};

}  // namespace Tumblekin
