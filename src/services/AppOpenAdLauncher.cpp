/*
 * Ties app start and pause events to the app-open advert manager. Start waits until the advert
 * service reports itself initialized before asking for the first load, and each later return to
 * the foreground may show an advert. Both callbacks hold a handle instead of a bare pointer, so
 * they do nothing once the component is gone.
 */
#include "services/AppOpenAdLauncher.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/AppLifecycle.h"
#include "services/AdConstants.h"
#include "services/AdServices.h"
#include "services/AppOpenAdManager.h"
#include "services/IAppOpenAdService.h"

namespace Tumblekin {

void AppOpenAdLauncher::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    engine::Handle<AppOpenAdLauncher> self(this);
    pauseSubscription_ = engine::AppLifecycle::OnApplicationPause([self](bool paused) {
        if (auto* launcher = self.Get()) launcher->OnApplicationPause(paused);
    });
}

void AppOpenAdLauncher::Start() {
    engine::Handle<AppOpenAdLauncher> self(this);
    AdServices::AppOpen().WhenInitialized([self] {
        if (self.Get()) AppOpenAdManager::Instance()->LoadAd();
    });
}

void AppOpenAdLauncher::OnDestroy() {
    if (pauseSubscription_) engine::AppLifecycle::Unsubscribe(pauseSubscription_);
    pauseSubscription_ = 0;
}

void AppOpenAdLauncher::OnApplicationPause(bool paused) {
    engine::Log::Info(std::string("App State changed to : ") + (paused ? "Background" : "Foreground"));
    if (paused) return;
    if (AppOpenAdManager::ConfigResumeApp && !AdConstants::resumeFromAds) AppOpenAdManager::Instance()->ShowAdIfAvailable();
    // Cleared after the check, so the flag holds back one return only.
    AdConstants::resumeFromAds = false;
}

}  // namespace Tumblekin
