/*
 * Counts real time in one-second steps and reports play-time milestones on the way. Start launches
 * CountMinutes, which asks MilestoneAt about every elapsed second and, on a hit, sends the events,
 * updates currentMinutes and calls the listener, in that order. The count ends after 1200 seconds.
 * It needs an analytics manager to exist shortly after the start, or it never begins.
 */
#include "services/VelmoSessionAnalyticsManager.h"

#include "services/AnalyticsSinks.h"
#include "services/VelmoAnalysisManager.h"

namespace Tumblekin {

const char* VelmoSessionAnalyticsManager::ToString(SessionThreshold threshold) {
    switch (threshold) {
        case SessionThreshold::Session_1_Minutes: return "Session_1_Minutes";
        case SessionThreshold::Session_2_Minutes: return "Session_2_Minutes";
        case SessionThreshold::Session_3_Minutes: return "Session_3_Minutes";
        case SessionThreshold::Session_4_Minutes: return "Session_4_Minutes";
        case SessionThreshold::Session_5_Minutes: return "Session_5_Minutes";
        case SessionThreshold::Session_10_Minutes: return "Session_10_Minutes";
        case SessionThreshold::Session_15_Minutes: return "Session_15_Minutes";
        case SessionThreshold::Session_20_Minutes: return "Session_20_Minutes";
    }
    return "Session_1_Minutes";
}

// There is no check for an earlier tracker: the last one to wake becomes Instance.
void VelmoSessionAnalyticsManager::Awake() { Instance = this; }

void VelmoSessionAnalyticsManager::Start() { StartCoroutine(CountMinutes()); }

void VelmoSessionAnalyticsManager::SendMilestone(SessionThreshold threshold) {
    VelmoAnalysisManager* analytics = VelmoAnalysisManager::Instance.Get();
    // Checked at the moment of the milestone. One reached while analytics is off is lost, not sent
    // later.
    if (!analytics || !analytics->sendAnalytics) return;
    std::string name = ToString(threshold);
    AnalyticsSinks::Send(AnalyticsSinks::kAttribution, "SESSION", {{"SESSION", name}});
    analytics->SendEvent(name);
}

// Writes the three outputs only when it returns true. The listener is handed out by address, so
// the caller sees the function currently set, which may be empty.
bool VelmoSessionAnalyticsManager::MilestoneAt(int seconds, SessionThreshold& threshold, int& minutes,
                                               std::function<void()>*& listener) {
    struct Milestone {
        int minutes;
        SessionThreshold threshold;
        bool on;
        std::function<void()>* listener;
    };
    const Milestone milestones[] = {
        {1, SessionThreshold::Session_1_Minutes, for1minutes, &on1minuteMethod},
        {2, SessionThreshold::Session_2_Minutes, for2minutes, &on2minuteMethod},
        {3, SessionThreshold::Session_3_Minutes, for3minutes, &on3minuteMethod},
        {4, SessionThreshold::Session_4_Minutes, for4minutes, &on4minuteMethod},
        {5, SessionThreshold::Session_5_Minutes, for5minutes, &on5minuteMethod},
        {10, SessionThreshold::Session_10_Minutes, for10minutes, &on10minuteMethod},
        {15, SessionThreshold::Session_15_Minutes, for15minutes, &on15minuteMethod},
        {20, SessionThreshold::Session_20_Minutes, for20minutes, &on20minuteMethod},
    };
    for (const Milestone& milestone : milestones) {
        // Needs an exact match, so the caller must not skip a second: 300 finds the 5-minute row
        // (5 * 60), while 299 and 301 find nothing. A switched-off row is passed over as if it
        // were not there.
        if (milestone.minutes * 60 != seconds || !milestone.on) continue;
        threshold = milestone.threshold;
        minutes = milestone.minutes;
        listener = milestone.listener;
        return true;
    }
    return false;
}

engine::Routine VelmoSessionAnalyticsManager::CountMinutes() {
    // The short wait gives the analytics manager time to appear; if there is none by then, the
    // count ends for good.
    co_await engine::WaitForSecondsRealtime(0.5f);
    currentMinutes = 0;
    if (!VelmoAnalysisManager::Instance.Get()) co_return;
    // The upper bound is the last milestone, 20 * 60 = 1200, and must be included. A later
    // milestone in the table would need a higher bound here.
    for (int second = 0; second <= 1200; ++second) {
        SessionThreshold threshold{};
        int minutes = 0;
        std::function<void()>* listener = nullptr;
        if (MilestoneAt(second, threshold, minutes, listener)) {
            SendMilestone(threshold);
            currentMinutes = minutes;
            // Runs even when SendMilestone sent nothing, because the listeners do not depend on
            // analytics. An empty std::function would throw when called, hence the second test.
            if (listener && *listener) (*listener)();
        }
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

}  // namespace Tumblekin
