/*
 * Links the static events of AdController to the static callback slots while a component is
 * enabled. RequestRewarded fills the slots and asks for the advert; the outcome comes back as an
 * event, whose private handler runs the matching slot. Review requests use the same subscriptions
 * but go to the review manager instead of a slot.
 */
#include "services/PluginCallBacksManager.h"

#include "engine/core/Log.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/InappReviewManager.h"
#include "services/VelmoAnalysisManager.h"
#include "services/VideoNotAvailableNotice.h"

namespace Tumblekin {

void PluginCallBacksManager::OnEnable() {
    gaveReward_ = AdController::gaveRewardMethod.Add([this] { RewardEarned(); });
    noVideo_ = AdController::noRewardedVideoMethod.Add([this] { NoVideo(); });
    review_ = AdController::reviewDialogMethod.Add([this] { ReviewRequested(); });
    cancelled_ = AdController::cancelRewardedAdMethod.Add([this] { RewardCancelled(); });
}

void PluginCallBacksManager::OnDisable() {
    // The ids from OnEnable are needed here; without removal the events would keep calling lambdas
    // that hold this component's pointer.
    AdController::gaveRewardMethod.Remove(gaveReward_);
    AdController::noRewardedVideoMethod.Remove(noVideo_);
    AdController::reviewDialogMethod.Remove(review_);
    AdController::cancelRewardedAdMethod.Remove(cancelled_);
}

void PluginCallBacksManager::RewardEarned() {
    // The slot is empty until a first request, and calling an empty std::function throws, hence
    // the test.
    if (OnRewardRecieved) OnRewardRecieved();
}

void PluginCallBacksManager::RewardCancelled() {
    if (OnRewardCancelled) OnRewardCancelled();
}

void PluginCallBacksManager::NoVideo() {
    SpawnVideoNotAvailable();
    if (OnNoVideoAvailable) OnNoVideoAvailable();
}

void PluginCallBacksManager::ReviewRequested() {
    engine::Log::Info("Rate event called");
    AdConstants::IsAdWasShowing = true;
    if (AdController* ads = AdController::instance.Get(); ads && ads->iapInstance) ads->iapInstance->StartReviewFlow();
}

void PluginCallBacksManager::SpawnVideoNotAvailable() { VideoNotAvailableNotice::Create(); }

void PluginCallBacksManager::RequestRewarded(std::function<void()> onReward, std::function<void()> reenable,
                                             engine::Component* owner, float reenableDelay) {
    OnRewardRecieved = std::move(onReward);
    // `reenable` is copied, not moved, because the second slot and the timer below need it too. It
    // can run twice for one request, once on cancellation or a missing video and once from the
    // timer, so it must tolerate repetition.
    OnRewardCancelled = reenable;
    OnNoVideoAvailable = reenable;
    if (!VelmoAnalysisManager::RemoteBoolean(VelmoAnalysisManager::kRewardedAllowed, true)) return;
    if (AdController* ads = AdController::instance.Get()) ads->ShowAd(AdType::REWARDED);
    if (owner && reenable) owner->Invoke(reenable, reenableDelay);
}

void PluginCallBacksManager::ClearForTests() {
    OnRewardRecieved = nullptr;
    OnRewardCancelled = nullptr;
    OnNoVideoAvailable = nullptr;
}

}  // namespace Tumblekin
