/*
 * Makes the service components known to the engine's registry, under a type name and, for those
 * that have them, field names tied to member pointers. RegisterServiceComponents is the single
 * entry point and calls one helper per component. A helper builds a local ComponentRegistration
 * from the name, the registry and usually a callback that lists the fields. One helper also
 * registers a check for the bundled remote defaults, which runs the same parser as
 * RemoteSettingsDocument offers to other callers.
 */
#include "services/ServiceRegistrations.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetValidators.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/AppLifecycle.h"
#include "engine/platform/Application.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/storage/Prefs.h"
#include "services/AdBreak.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AdNetworkListener.h"
#include "services/AdServices.h"
#include "services/AdsIds.h"
#include "services/AnalyticsSinks.h"
#include "services/AppOpenAdLauncher.h"
#include "services/AppOpenAdManager.h"
#include "services/ByteBrewAnalyticsManager.h"
#include "services/ConsentService.h"
#include "services/FirebaseRemoteData.h"
#include "services/GoogleAppTracking.h"
#include "services/IAdNetwork.h"
#include "services/IAppOpenAdService.h"
#include "services/InappReviewManager.h"
#include "services/InternetCheckScript.h"
#include "services/NativeAndroidRateDialogListener.h"
#include "services/NoInternetDialog.h"
#include "services/PluginCallBacksManager.h"
#include "services/RemoteHandler.h"
#include "services/RemoteSettingsDocument.h"
#include "services/VelmoAnalysisManager.h"
#include "services/VelmoSessionAnalyticsManager.h"
#include "services/VideoNotAvailableNotice.h"

namespace Tumblekin {
namespace {

// The registration object lives only until the helper returns, so nothing may rely on it
// afterwards; what has to last is held by the registry that was passed in. The other helpers
// follow the same pattern.
void RegisterAdBreak(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<AdBreak> k_AdBreak("AdBreak", registry,
                                                           [](auto& f) { f.Field("delay", &AdBreak::delay); });
}

void RegisterAdController(engine::ComponentRegistry& registry) {
    // The callback takes its argument as auto&, so the helper does not depend on the type of the
    // field collector. Field returns something that accepts a further Field call, which is what
    // lets the list be written as one chain.
    const engine::ComponentRegistration<AdController> k_AdController("AdController", registry, [](auto& f) {
        // The strings repeat the members' spelling letter for letter, including "Intersititial"
        // and the mixed first capitals. The compiler checks the member pointers but not the
        // strings, so correcting a string alone compiles and yet renames the field for the content
        // that uses it.
        f.Field("callOnlyAdmob", &AdController::callOnlyAdmob)
            .Field("isAdaptiveBanner", &AdController::isAdaptiveBanner)
            .Field("shouldBannerIgnoreNotchArea", &AdController::shouldBannerIgnoreNotchArea)
            .Field("showBannerOnIntialization", &AdController::showBannerOnIntialization)
            .Field("callAdmobIntersititialOnFail", &AdController::callAdmobIntersititialOnFail)
            .Field("shouldResetIntersititialTimeOnReward", &AdController::shouldResetIntersititialTimeOnReward)
            .Field("CallLpIntersititial", &AdController::CallLpIntersititial)
            .Field("CallLpIntersititialAndAdmobIntersititial", &AdController::CallLpIntersititialAndAdmobIntersititial)
            .Field("CallAdmobReward", &AdController::CallAdmobReward)
            .Field("dontDestroyOnLoad", &AdController::dontDestroyOnLoad);
    });
}

void RegisterAppOpenAdLauncher(engine::ComponentRegistry& registry) {
    // Registered without a callback, so this type exposes no fields here and content can name it
    // but not configure it through this list.
    const engine::ComponentRegistration<AppOpenAdLauncher> k_AppOpenAdLauncher("AppOpenAdLauncher", registry);
}

void RegisterByteBrewAnalyticsManager(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<ByteBrewAnalyticsManager> k_ByteBrewAnalyticsManager(
        "ByteBrewAnalyticsManager", registry, [](auto& f) {
            f.Field("shouldDoInitilization", &ByteBrewAnalyticsManager::shouldDoInitilization)
                .Field("dontDestroyOnLoad", &ByteBrewAnalyticsManager::dontDestroyOnLoad)
                .Field("shouldSendDaysAnalysis", &ByteBrewAnalyticsManager::shouldSendDaysAnalysis);
        });
}

void RegisterGoogleAppTracking(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<GoogleAppTracking> k_GoogleAppTracking(
        "GoogleAppTracking", registry, [](auto& f) {
            f.Field("shouldShowAOAOnCMP", &GoogleAppTracking::shouldShowAOAOnCMP)
                .Field("nextScene", &GoogleAppTracking::nextScene)
                .Field("handOver", &GoogleAppTracking::handOver)
                .Field("TEST_DEVICE_IDS", &GoogleAppTracking::TEST_DEVICE_IDS);
        });
}

void RegisterInappReviewManager(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<InappReviewManager> k_InappReviewManager(
        "InappReviewManager", registry, [](auto& f) { f.Field("storePageUrl", &InappReviewManager::storePageUrl); });
}

void RegisterInternetCheckScript(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<InternetCheckScript> k_InternetCheckScript(
        "InternetCheckScript", registry, [](auto& f) { f.Field("timeoutMenu", &InternetCheckScript::timeoutMenu); });
}

void RegisterPluginCallBacksManager(engine::ComponentRegistry& registry) {
    // Like AppOpenAdLauncher, this type is registered by name alone.
    const engine::ComponentRegistration<PluginCallBacksManager> k_PluginCallBacksManager("PluginCallBacksManager",
                                                                                         registry);
}

void RegisterRemoteHandler(engine::ComponentRegistry& registry) {
    // The callback is empty because there is nothing to configure: the component's one data member
    // is the subscription number, which Start fills in while running.
    const engine::ComponentRegistration<RemoteHandler> k_RemoteHandler("RemoteHandler", registry, [](auto&) {});
}

// Does two jobs: it registers the component, then a validator for the defaults file. The
// validator's path is a literal and does not follow the value of remoteDefaultsAsset, so a change
// of the file's location has to be made here as well.
void RegisterVelmoAnalysisManager(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<VelmoAnalysisManager> k_VelmoAnalysisManager(
        "VelmoAnalysisManager", registry, [](auto& f) {
            f.Field("fetchRemoteOnInitialized", &VelmoAnalysisManager::fetchRemoteOnInitialized)
                .Field("remoteDefaultsAsset", &VelmoAnalysisManager::remoteDefaultsAsset)
                .Field("dontDestroyOnLoad", &VelmoAnalysisManager::dontDestroyOnLoad);
        });
    // The bundled defaults are content: --check-assets reads them as the game does, so an entry
    // whose default does not fit its type is reported instead of silently dropped at start-up.
    engine::AssetValidators::Register(
        "remote-settings/defaults.json", [](const std::filesystem::path& file, std::vector<std::string>& errors) {
            // Binary mode hands the parser the file's bytes without newline translation. A file
            // that cannot be opened leaves the text empty, which ParseDefaults refuses, so that
            // case is reported too.
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            std::string error;
            // Only success or failure matters here and the parsed entries are dropped. The display
            // path serves as the source name, so the message begins with the file. Parsing stops
            // at the first problem, so one run adds at most one error, and a second bad entry
            // shows up once the first is corrected.
            if (!RemoteSettingsDocument::ParseDefaults(text.str(), engine::Assets::DisplayPath(file), error))
                errors.push_back(error);
        });
}

// The steps run from 1 to 5 and then 10, 15 and 20. A further step needs both a member in the
// class and a Field line here, since nothing is derived from the number in the name.
void RegisterVelmoSessionAnalyticsManager(engine::ComponentRegistry& registry) {
    using Session = VelmoSessionAnalyticsManager;
    const engine::ComponentRegistration<Session> k_VelmoSessionAnalyticsManager(
        "VelmoSessionAnalyticsManager", registry, [](auto& f) {
            f.Field("for1minutes", &Session::for1minutes)
                .Field("for2minutes", &Session::for2minutes)
                .Field("for3minutes", &Session::for3minutes)
                .Field("for4minutes", &Session::for4minutes)
                .Field("for5minutes", &Session::for5minutes)
                .Field("for10minutes", &Session::for10minutes)
                .Field("for15minutes", &Session::for15minutes)
                .Field("for20minutes", &Session::for20minutes);
        });
}

}  // namespace

// A new component needs a helper above and a call here. Registration happens through these plain
// calls and not through static objects, so it does not depend on the order in which the program's
// statics are initialised, and the caller decides when the registry is filled.
void RegisterServiceComponents(engine::ComponentRegistry& registry) {
    RegisterAdBreak(registry);
    RegisterAdController(registry);
    RegisterAppOpenAdLauncher(registry);
    RegisterByteBrewAnalyticsManager(registry);
    RegisterGoogleAppTracking(registry);
    RegisterInappReviewManager(registry);
    RegisterInternetCheckScript(registry);
    RegisterPluginCallBacksManager(registry);
    RegisterRemoteHandler(registry);
    RegisterVelmoAnalysisManager(registry);
    RegisterVelmoSessionAnalyticsManager(registry);
}

}  // namespace Tumblekin
