#include "services/AdBreak.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "services/AdController.h"
#include "services/VelmoAnalysisManager.h"

namespace Tumblekin {
namespace {

bool InterstitialsAllowed() {
    return VelmoAnalysisManager::RemoteBoolean(VelmoAnalysisManager::kInterstitialsAllowed, true);
}

}  // namespace

void AdBreak::Start() {
    if (!InterstitialsAllowed()) return;
    AdController* ads = AdController::instance.Get();
    if (ads && ads->IsInterstitialAdAvailable()) {
        StartCoroutine(ShowAfterDelay());
        return;
    }
    RemoveHierarchy();
}

engine::Routine AdBreak::ShowAfterDelay() {
    co_await engine::WaitForSecondsRealtime(delay);
    if (InterstitialsAllowed()) {
        engine::Log::Info("Showing Interstitial");
        if (AdController* ads = AdController::instance.Get()) ads->ShowAd(AdType::INTERSTITIAL);
    }
    RemoveHierarchy();
}

// Only the break's own object and what hangs below it: a break placed inside a banner must not
// take the scene's whole interface (and its way back to the menu) with it.
void AdBreak::RemoveHierarchy() { engine::Runtime::Get().Destroy(&gameObject()); }

}  // namespace Tumblekin
