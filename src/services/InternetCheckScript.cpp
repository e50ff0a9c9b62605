/*
 * Keeps one connection checker alive across scenes and lets each check decide between hiding the
 * dialog, with a start of the adverts, and showing it. Start and the retry button share
 * StartPeriodicCheck, which checks at once and then arms the timer. The static instance handle
 * decides which component is the checker; a later one destroys its own object.
 */
#include "services/InternetCheckScript.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/NetworkReachability.h"
#include "presentation/InternetCheckDialogue.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AnalyticsSinks.h"
#include "services/NoInternetDialog.h"

#include <stdexcept>

namespace Tumblekin {

int InternetCheckScript::ApiLevel() {
    if (apiLevelOverride) return *apiLevelOverride;
    return 0;  // not Android
}

void InternetCheckScript::Awake() {
    if (InternetCheckScript* existing = instance.Get(); existing && existing != this) {
        // Start reads this flag and returns early, so a duplicate builds no dialog and arms no
        // timer.
        isDuplicate_ = true;
        engine::Runtime::Get().Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
}

void InternetCheckScript::Start() {
    if (isDuplicate_) return;
    if (!timeoutMenu.Get()) BuildTimeoutMenu();
    AnalyticsSinks::Send(AnalyticsSinks::kPrimary, "NoInternetConnection");
    StartPeriodicCheck();
}

void InternetCheckScript::BuildTimeoutMenu() {
    engine::Handle<InternetCheckScript> self(this);
    timeoutMenu = NoInternetDialog::Create(&transform(), [self] {
        if (auto* checker = self.Get()) checker->InternetCheckButton();
    });
}

void InternetCheckScript::StartPeriodicCheck() {
    // The timer's first run comes a full period later, so this direct call gives the immediate
    // result: checks fall at 0 s, 5 s, 10 s and so on.
    PeriodicCheck();
    checkTimer_ = engine::Runtime::Get().AddTimer(
        this, [this] { PeriodicCheck(); }, kCheckPeriodSeconds, kCheckPeriodSeconds, true);
}

void InternetCheckScript::PeriodicCheck() {
    ++checkCount_;
    engine::GameObject* menu = timeoutMenu.Get();
    if (engine::NetworkReachability::IsReachable()) {
        if (menu) menu->SetActive(false);
        AdController* ads = AdController::instance.Get();
        // Until isSdkInitialized is set, each successful check calls this again, so a start that
        // did not finish gets another try after 5 s.
        if (ads && !ads->isSdkInitialized) ads->StartAdController();
    } else if (menu) {
        menu->SetActive(true);
    }
}

void InternetCheckScript::InternetCheckButton() {
    AdConstants::resumeFromAds = true;
    SetWifiEnabled(true);
    // The old timer must go before StartPeriodicCheck arms a new one, or both would keep checking.
    // An id of 0 means that no timer is armed.
    if (checkTimer_) engine::Runtime::Get().CancelTimer(checkTimer_);
    checkTimer_ = 0;
    StartPeriodicCheck();
}

bool InternetCheckScript::SetWifiEnabled(bool enabled) {
    try {
        int level = ApiLevel();
        // With an override of 29 this returns true; with 28, or with the default 0, it falls
        // through to the warning and returns false.
        if (level >= kWifiPanelApiLevel) {
            OpenWifiSettings();
            return true;
        }
        // Older Android versions let the app switch Wi-Fi itself; without a Wi-Fi manager
        // (every platform other than Android) there is nothing to switch.
        (void)enabled;
        engine::Log::Warning("WifiManager is null. Unable to access WiFi service.");
        return false;
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("Failed to set WiFi state: ") + failure.what());
        return false;
    }
}

void InternetCheckScript::OpenWifiSettings() {
    engine::Log::Info("API level higher than oe equal to 29 opening wifi settings");
    // The system's Wi-Fi panel exists only on Android; elsewhere the request is dropped.
}

}  // namespace Tumblekin
