#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Constants.h"

#include <chrono>
#include <string>
#include <vector>

namespace Tumblekin {

struct AnalyticsParam;

// Wrapper of the second analytics service: level progress, advert closings, the launch counter
// and the report of how many days passed since the first launch.
class ByteBrewAnalyticsManager : public engine::Component {
public:
    enum class LevelState : int { Started = 0, Completed = 1, Failed = 2, Skipped = 3 };
    // Wait before the days-played event. Units: game seconds.
    static constexpr float kDaysReportDelaySeconds = 5.0f;

    // The second analytics wrapper of the current run.
    static inline engine::Handle<ByteBrewAnalyticsManager> instance;

    // Start the second analytics service when this starts.
    bool shouldDoInitilization = true;
    // Keep the wrapper across scene loads.
    bool dontDestroyOnLoad = true;
    // Send the days-played event after start.
    bool shouldSendDaysAnalysis = true;

    const char* TypeName() const override { return "ByteBrewAnalyticsManager"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // "LEVEL_ANALYSIS" with the level, the state's name and the game mode's name.
    void LevelEvent(LevelState state, int level, Constants mode);
    // A closed interstitial or rewarded advert.
    void adAnalysis(const std::string& adType, const std::string& placement = "Not_set");
    // Progression through the game's one episode; nothing in the game calls it.
    void levelAnalytics(int level);
    // Only during the first launch; nothing in the game calls it.
    void firstJourneyAnalytics(const std::string& eventName);
    // The app came back from the background.
    void OnApplicationPause(bool paused);
    // Updates "FirstOpenDate" and "DayCount" and sends "Days".
    void SendDaysAnalysis();

    static const char* ToString(LevelState state);
    // Whole days between two local dates and times in the stored format.
    static int WholeDaysBetween(const std::string& earlier, const std::string& later);
    static std::string FormatDate(std::chrono::system_clock::time_point when);

private:
    bool Send(const std::string& name, std::vector<AnalyticsParam> params);

    bool isDuplicate_ = false;
    int pauseSubscription_ = 0;
};

}  // namespace Tumblekin
