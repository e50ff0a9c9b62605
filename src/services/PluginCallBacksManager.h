#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace Tumblekin {

// Turns the facade's reward events into the three single callbacks of the latest rewarded
// request. One per scene; the slots are process-wide, and each new request replaces them.
class PluginCallBacksManager : public engine::Component {
public:
    static inline std::function<void()> OnRewardRecieved;
    static inline std::function<void()> OnRewardCancelled;
    static inline std::function<void()> OnNoVideoAvailable;

    const char* TypeName() const override { return "PluginCallBacksManager"; }
    void OnEnable() override;
    void OnDisable() override;

    // The game's rewarded request: store the handlers and, when remote settings allow rewarded
    // adverts, ask the facade for one and re-enable the caller's button `reenableDelay` later
    // whatever happens. `owner` carries that timer (the caller's button, so it dies with it).
    static void RequestRewarded(std::function<void()> onReward, std::function<void()> reenable,
                                engine::Component* owner, float reenableDelay = 2.0f);
    // Shows the "VideoNotAvailable" notice.
    static void SpawnVideoNotAvailable();
    // FOR TESTS: empties the three slots.
    static void ClearForTests();

private:
    void RewardEarned();
    void RewardCancelled();
    void NoVideo();
    void ReviewRequested();

    int gaveReward_ = 0;
    int noVideo_ = 0;
    int review_ = 0;
    int cancelled_ = 0;
};

}  // namespace Tumblekin
