/*
 * Starts the analytics service, loads the remote settings list and turns advert impressions into
 * analytics events. Awake claims the shared Instance, fills remote_Data from the bundled defaults
 * and subscribes the fetch; Start then begins the service, and the end of that start fires
 * OnFirebaseInitialized, which triggers the fetch. File and URL fetches both end in
 * OnFetchAnswered, which either applies the table or hands over to FetchFailed for a timed retry.
 * The advert methods hang on sendAnalytics, so events raised before the service is up are dropped,
 * not queued.
 */
#include "services/VelmoAnalysisManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/HttpClient.h"
#include "engine/storage/Prefs.h"
#include "services/AdController.h"
#include "services/AdNetworkListener.h"
#include "services/AnalyticsSinks.h"
#include "services/RemoteSettingsDocument.h"
#include "state/StoreKeys.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace Tumblekin {
namespace {

constexpr float kFetchTimeoutSeconds = 10.0f;
// How long the game waits for a local settings file before it goes on without it.
constexpr float kLocalAnswerSeconds = 0.25f;

// A function-local static is built on first use, so the source can be set before a manager exists
// and does not depend on the order in which globals are initialised.
std::string& RemoteSource() {
    static std::string source;
    return source;
}

bool IsUrl(const std::string& source) {
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

// Returns false only when the file cannot be opened, and then leaves text untouched. An empty file
// counts as read and gives an empty text, so judging the content is left to the parser.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

// Without a precision argument to_chars writes the shortest text that reads back as exactly the
// same double, and it ignores the locale. Sums saved between impressions therefore lose nothing
// and never gain a decimal comma that StoredDecimal would reject.
std::string DecimalText(double amount) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// Reads a sum written by DecimalText. A key that was never stored yields "0" and so counts as zero
// without a warning.
double StoredDecimal(const std::string& key) {
    std::string text = engine::Prefs::GetString(key, "0");
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check demands that the whole text was consumed. For "0,004" from_chars stops at the
    // comma after reading 0 without an error, and only this check notices it.
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("Stored advert revenue under \"" + key + "\" is not a number (\"" + text +
                             "\"); counting from 0");
        return 0.0;
    }
    return value;
}

std::string LocalTimeText() {
    std::time_t now = std::chrono::system_clock::to_time_t(AnalyticsSinks::Now());
    std::tm local{};
    // localtime_r fills the caller's own struct, whereas localtime shares one static buffer
    // between all callers.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

}  // namespace

// Logs on every call that finds no manager. RemoteBoolean and RemoteNumber read Instance directly
// instead, so a missing manager gives them the fallback without a log line.
VelmoAnalysisManager* VelmoAnalysisManager::instance() {
    VelmoAnalysisManager* manager = Instance.Get();
    if (!manager)
        engine::Log::Warning(
            "VelmoAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
    return manager;
}

void VelmoAnalysisManager::SetRemoteSettingsSource(std::string source) { RemoteSource() = std::move(source); }

// A source set in code wins over the environment variable. getenv returns null for an unset
// variable, which must not reach the std::string constructor, so it becomes an empty text.
std::string VelmoAnalysisManager::RemoteSettingsSource() {
    if (!RemoteSource().empty()) return RemoteSource();
    const char* fromEnvironment = std::getenv("TUMBLEKIN_REMOTE_SETTINGS");
    return fromEnvironment ? fromEnvironment : "";
}

void VelmoAnalysisManager::Awake() {
    // A second manager marks itself and leaves before it touches Instance, the defaults or the
    // subscription. Start checks the mark, so the duplicate does not start a service of its own.
    if (VelmoAnalysisManager* existing = Instance.Get(); existing && existing != this) {
        isDuplicate_ = true;
        engine::Runtime::Get().Destroy(&gameObject());
        return;
    }
    Instance = this;
    if (dontDestroyOnLoad) engine::DontDestroyOnLoad(&gameObject());
    // A list that is already filled is kept as it is, and its entries then do not get the echo
    // handlers that LoadDefaults attaches.
    if (remote_Data.empty()) LoadDefaults();
    // Subscribed here and not in Start, because Start sets off the chain that fires the event. The
    // flag is read when the event fires, so it can still be changed after Awake.
    fetchSubscription_ = OnFirebaseInitialized.Add([this] {
        if (fetchRemoteOnInitialized) FetchFireBase();
    });
}

void VelmoAnalysisManager::Start() {
    if (isDuplicate_) return;
    StartPrimaryService();
}

void VelmoAnalysisManager::OnDestroy() {
    // Zero means that nothing was subscribed, as in a duplicate that left Awake early.
    if (fetchSubscription_) OnFirebaseInitialized.Remove(fetchSubscription_);
}

void VelmoAnalysisManager::LoadDefaults() {
    std::filesystem::path path = engine::Assets::PathOf(remoteDefaultsAsset);
    std::string text;
    if (path.empty() || !ReadFile(path.string(), text)) {
        engine::Log::Error("Remote settings defaults " + remoteDefaultsAsset + " cannot be read (" + path.string() +
                           "); the remote settings list is empty");
        return;
    }
    std::string error;
    auto entries = RemoteSettingsDocument::ParseDefaults(text, engine::Assets::DisplayPath(path), error);
    if (!entries) {
        engine::Log::Error("Remote settings defaults: " + error);
        return;
    }
    // The list is replaced only after a successful parse. Its order matters: the position
    // constants, such as kInterstitialDelay = 3, index straight into it, so moving an entry
    // changes which setting the game reads.
    remote_Data = std::move(*entries);
    // The name test comes before the type test, so a JSON entry with "low_end" in its name gets
    // the low-end handler and not the general one as well.
    for (auto& entry : remote_Data) {
        // The two advert settings documents are only echoed for the developers.
        if (entry.name.find("low_end") != std::string::npos)
            entry.onFetched.Add([this](const FirebaseRemoteData& e) { OnFetchLowEndDevicesSettings(e); });
        else if (entry.type == DataType::JSON)
            entry.onFetched.Add([this](const FirebaseRemoteData& e) { OnFetchAdsSettings(e); });
    }
}

// ---- primary service start ----

void VelmoAnalysisManager::StartPrimaryService() {
    // The stand-in service keeps no consent state: consent for advertising user data, analytics
    // storage, ad personalisation and ad storage is always granted.
    engine::Log::Info("Checking Dependencies");
    // The dependency check answers a frame later, like the real one.
    Invoke([this] { FinishPrimaryStart(); }, 0.0f);
}

// Runs from the delayed call in StartPrimaryService. If the dependencies are missing, the whole
// start is repeated after kRetrySeconds, with no limit on the number of tries.
void VelmoAnalysisManager::FinishPrimaryStart() {
    // Crash reports are collected from here on (the stand-in has nothing to collect).
    if (!AnalyticsSinks::PrimaryDependenciesAvailable()) {
        engine::Log::Error("Could not resolve all analytics dependencies; trying again in 10 s");
        Invoke([this] { StartPrimaryService(); }, kRetrySeconds);
    } else {
        // Set before the event below fires, so handlers of OnFirebaseInitialized can already send
        // events.
        sendAnalytics = true;
        engine::Log::Info("Analytics service started");
    }
    // Fires on both branches, so the remote settings are fetched even while the analytics
    // dependencies are missing. Handlers must cope with being called again after each retry.
    OnFirebaseInitialized.Invoke();
}

// ---- remote settings ----

void VelmoAnalysisManager::FetchFireBase() {
    // Both the service start and the retry timer can call this. The flag keeps a second request
    // from starting while one is still unanswered.
    if (fetchPending_) {
        engine::Log::Info("Latest Fetch call still pending.");
        return;
    }
    std::string source = RemoteSettingsSource();
    // This path never sets fetchPending_, so the retry that FetchFailed schedules is not turned
    // away by the check above.
    if (source.empty()) {
        FetchFailed("no remote settings location is configured (--remote-settings or TUMBLEKIN_REMOTE_SETTINGS)");
        return;
    }
    if (IsUrl(source)) FetchFromUrl(source);
    else FetchFromFile(source);
}

// The file is read on the worker thread: a source that is a pipe or a device must not stall the
// game. An ordinary file answers at once and is applied before this returns, as at every start.
void VelmoAnalysisManager::FetchFromFile(const std::string& path) {
    // Must be set before the request: the callback can run inside this very call through
    // DeliverCompleted and clear the flag. Setting it afterwards would leave it true and block all
    // later fetches.
    fetchPending_ = true;
    // The answer may arrive after the manager is gone. The handle then yields null and the
    // callback drops the answer, where a captured this would dangle.
    engine::Handle<VelmoAnalysisManager> self(this);
    engine::HttpClient::ReadFile(path, kFetchTimeoutSeconds, [self, path](const engine::HttpResponse& response) {
        VelmoAnalysisManager* manager = self.Get();
        if (!manager) return;
        manager->fetchPending_ = false;
        if (!response.ok) {
            manager->OnFetchAnswered("", path, "remote settings file " + response.error);
            return;
        }
        manager->OnFetchAnswered(response.body, path, "");
    });
    // If the client becomes idle within a quarter of a second, the answer is delivered here and
    // the settings are in place on return. Otherwise the game goes on and the callback comes
    // later.
    if (engine::HttpClient::WaitUntilIdle(kLocalAnswerSeconds)) engine::HttpClient::DeliverCompleted();
}

// Unlike the file variant this never waits, so the settings still hold their old values when it
// returns.
void VelmoAnalysisManager::FetchFromUrl(const std::string& url) {
    fetchPending_ = true;
    engine::Handle<VelmoAnalysisManager> self(this);
    engine::HttpClient::Get(url, kFetchTimeoutSeconds, [self, url](const engine::HttpResponse& response) {
        VelmoAnalysisManager* manager = self.Get();
        if (!manager) return;
        manager->fetchPending_ = false;
        if (!response.ok) {
            // An empty error text means that the server did answer, only not with success, so the
            // reason is built from the status, for example "answered 404".
            std::string reason = response.error.empty()
                                     ? "remote settings at " + url + " answered " + std::to_string(response.status)
                                     : response.error;
            manager->OnFetchAnswered("", url, reason);
            return;
        }
        manager->OnFetchAnswered(response.body, url, "");
    });
}

// The common end of both fetch paths. An empty failure means that text holds the document; an
// empty document is still passed to the parser, and its rejection takes the same retry path as a
// failed request.
void VelmoAnalysisManager::OnFetchAnswered(const std::string& text, const std::string& source,
                                           const std::string& failure) {
    if (!failure.empty()) {
        FetchFailed(failure);
        return;
    }
    std::string error;
    auto table = RemoteSettingsDocument::ParseTable(text, source, error);
    if (!table) {
        FetchFailed(error);
        return;
    }
    engine::Log::Info("Fetch completed successfully!");
    engine::Log::Info("Remote data loaded and ready (last fetch time " + LocalTimeText() + ").");
    // Applied before the event fires, so listeners of OnRemoteConfigInitialized read the new
    // values.
    ApplyFetchedValues(*table);
    OnRemoteConfigInitialized.Invoke();
}

// The event fires on failure too, so whatever waits for the settings can go on with the values
// already in the list. As each failed retry comes through here again, listeners may be called many
// times, about every 10 game seconds plus the time of the fetch.
void VelmoAnalysisManager::FetchFailed(const std::string& reason) {
    engine::Log::Warning("Fetch encountered an error: " + reason);
    OnRemoteConfigInitialized.Invoke();
    engine::Log::Info("Fetch failed for unknown reason");
    Invoke([this] { FetchFireBase(); }, kRetrySeconds);
}

// Compares each fetched key with the whole list, so several entries of the same name all receive
// the value. Keys without an entry change nothing here.
void VelmoAnalysisManager::ApplyFetchedValues(const RemoteValueTable& values) {
    for (const auto& [key, value] : values) {
        for (auto& entry : remote_Data) {
            // Exact names: a short key such as "a" must not set every entry whose name contains it.
            if (entry.name != key) continue;
            std::string error;
            // A value that cannot be assigned skips only this entry and its handlers; the
            // remaining entries and keys are still processed.
            if (!RemoteSettingsDocument::Assign(entry, value, error)) {
                engine::Log::Warning("Remote setting \"" + key + "\" not applied to \"" + entry.name + "\": " + error);
                continue;
            }
            if (entry.onFetched.HasHandlers()) entry.onFetched.Invoke(entry);
        }
    }
    // The advert controller gets the complete table, including keys that matched no entry or
    // failed to be assigned, and gets it after the list is up to date.
    if (AdController* ads = AdController::instance.Get()) ads->OnFirebaseCompleteFetching(values);
}

void VelmoAnalysisManager::OnFetchAdsSettings(const FirebaseRemoteData& entry) {
    engine::Log::Info("Ads settings fetched: " + entry.DefaultValue_Json);
}

void VelmoAnalysisManager::OnFetchLowEndDevicesSettings(const FirebaseRemoteData& entry) {
    engine::Log::Info("Low end devices settings fetched: " + entry.DefaultValue_Json);
}

// Reads the boolean field without checking the entry's type, so the position must belong to a
// boolean setting. The fallback covers a missing manager or a list that is too short, such as one
// whose defaults failed to load.
bool VelmoAnalysisManager::RemoteBoolean(size_t position, bool fallback) {
    VelmoAnalysisManager* manager = Instance.Get();
    if (!manager || position >= manager->remote_Data.size()) return fallback;
    return manager->remote_Data[position].DefaultValue_Boolean;
}

int32_t VelmoAnalysisManager::RemoteNumber(size_t position, int32_t fallback) {
    VelmoAnalysisManager* manager = Instance.Get();
    if (!manager || position >= manager->remote_Data.size()) return fallback;
    return manager->remote_Data[position].DefaultValue_Number;
}

// ---- advert events ----

const char* VelmoAnalysisManager::AdEventName(AdType adType) {
    // There is no default label, so compilers can warn when a new enumerator lacks a name. The
    // return after the switch catches values outside the enumeration.
    switch (adType) {
        case AdType::STATIC: return "ad_static";
        case AdType::INTERSTITIAL: return "ad_interstitial";
        case AdType::REWARDED: return "ad_rewarded";
        case AdType::LP_INTERSTITIAL_REWARDED: return "ad_interstitial_rewarded";
        case AdType::OPEN_AD: return "ad_app_open";
        case AdType::SECOND_INTERSTITIAL: return "ad_second_interstitial";
        case AdType::INTERSTITIAL_ADMOB: return "ad_admob_interstitial";
        case AdType::REWARDED_INTERSTITIAL_ADMOB: return "ad_admob_interstitial_rewarded";
        case AdType::STATIC_ADMOB: return "ad_admob_static";
        case AdType::REWARD_ADMOB: return "ad_admob_rewarded";
    }
    return "ad_interstitial";
}

const char* VelmoAnalysisManager::AdEventName(BannerAdTypes bannerType) {
    switch (bannerType) {
        case BannerAdTypes::BANNER: return "ad_banner";
        case BannerAdTypes::ADAPTIVE: return "ad_adaptive_banner";
        case BannerAdTypes::Mrec: return "ad_native";
        case BannerAdTypes::IDLE_NATIVE: return nullptr;
        case BannerAdTypes::BANNER_ADMOB: return "ad_admob_banner";
        case BannerAdTypes::MREC_ADMOB: return "ad_admob_mrec";
        case BannerAdTypes::ADAPTIVE_ADMOB: return "ad_admob_adaptive_banner";
    }
    return nullptr;
}

void VelmoAnalysisManager::AdAnalysis(AdType adType) {
    if (sendAnalytics) AnalyticsSinks::Send(AnalyticsSinks::kPrimary, AdEventName(adType));
}

void VelmoAnalysisManager::AdAnalysis(BannerAdTypes bannerType) {
    const char* name = AdEventName(bannerType);
    // A null name marks a banner kind without an event, so it must be filtered out before the call
    // to Send.
    if (sendAnalytics && name) AnalyticsSinks::Send(AnalyticsSinks::kPrimary, name);
}

void VelmoAnalysisManager::SendEvent(const std::string& name) {
    if (sendAnalytics) AnalyticsSinks::Send(AnalyticsSinks::kPrimary, name);
}

void VelmoAnalysisManager::PaidAdAnalytics(const ImpressionData* impression) {
    // revenue may be absent even when the impression is present, and it is dereferenced further
    // down, so both are checked first.
    if (!impression || !impression->revenue) {
        engine::Log::Warning("Paid advert impression without impression data or revenue");
        return;
    }
    engine::Log::Info("Impression: " + impression->adFormat + " " + impression->instanceName);
    // The impression is logged before this check, so it shows up in the log even while nothing is
    // sent.
    if (!sendAnalytics) return;
    double revenue = *impression->revenue;
    AnalyticsSinks::Send(AnalyticsSinks::kPrimary, "ad_impression",
                         {{"ad_platform", std::string("ironSource")},
                          {"ad_source", impression->adNetwork},
                          {"ad_unit_name", impression->adFormat},
                          {"ad_format", impression->instanceName},
                          {"currency", std::string("USD")},
                          {"value", revenue}});
    AnalyticsSinks::Send(AnalyticsSinks::kAttribution, "ad_revenue",
                         {{"network", impression->adNetwork},
                          {"source", std::string("mediation")},
                          {"revenue", revenue},
                          {"currency", std::string("USD")},
                          {"ad_unit_name", impression->adUnit},
                          {"ad_format", impression->instanceName}});
}

void VelmoAnalysisManager::PaidAdAnalytics(const std::string& format, const ResponseInfo* response,
                                           const AdValue* value) {
    if (response && value) engine::Log::Info("Paid advert impression: " + format);
    // Leaving here also skips the saving below: an impression that arrives before the service has
    // started is not added to the stored sum.
    if (!sendAnalytics || !response || !value) return;
    std::string key = StoreKeys::tROASKey(format);
    // The value comes in millionths of a currency unit: 4000 micros become 0.004.
    double impressionValue = static_cast<double>(value->valueMicros) / 1'000'000.0;
    double amount = impressionValue + StoredDecimal(key);
    // With three impressions of 0.004 in one format, the first two only store 0.004 and 0.008. The
    // third reaches 0.012, sends that sum to the primary service and starts again from zero.
    if (amount < 0.01) {
        engine::Prefs::SetString(key, DecimalText(amount));
        return;
    }
    AnalyticsSinks::Send(AnalyticsSinks::kPrimary, "ad_impression",
                         {{"value", amount},
                          {"currency", value->currencyCode},
                          {"precision", std::string(ToString(value->precision))},
                          {"network", response->adapterClassName}});
    // Clears the saved sum once it has gone out; otherwise the next impression of this format
    // would report it a second time.
    engine::Prefs::SetString(key, "0");
    AnalyticsSinks::Send(AnalyticsSinks::kAttribution, "ad_revenue",
                         {{"network", response->adapterClassName},
                          {"source", std::string("app_open_service")},
                          {"revenue", impressionValue},
                          {"currency", value->currencyCode},
                          {"ad_unit_name", response->adSourceInstanceName},
                          {"ad_format", format}});
}

}  // namespace Tumblekin
