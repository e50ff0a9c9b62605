#include "services/InappReviewManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "services/AdConstants.h"
#include "services/NativeAndroidRateDialogListener.h"

namespace Tumblekin {

void InappReviewManager::StartReviewFlow() { StartCoroutine(ReviewFlow()); }

engine::Routine InappReviewManager::ReviewFlow() {
    co_await engine::WaitForSecondsRealtime(kRequestDelaySeconds);
    // The stand-in store answers the request at once.
    if (!reviewRequestSucceeds) {
        engine::Log::Warning("In-app review request failed");
        co_return;
    }
    LaunchReviewFlow();
}

void InappReviewManager::LaunchReviewFlow() {
    // The player has just chosen to rate in the dialog: this is the way to the store.
    if (!AdConstants::shouldDisplayRateMenu()) {
        bool opened = openStorePage ? openStorePage(storePageUrl) : engine::Application::OpenURL(storePageUrl);
        if (!opened) engine::Log::Warning("Store page could not be opened: " + storePageUrl);
        return;
    }
    NativeAndroidRateDialogListener::Open();
}

}  // namespace Tumblekin
