#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>

namespace Tumblekin {

// Play-time milestones: after 1, 2, 3, 4, 5, 10, 15 and 20 minutes of real time since it
// started, each switched-on milestone is reported once.
class VelmoSessionAnalyticsManager : public engine::Component {
public:
    enum class SessionThreshold : int {
        Session_1_Minutes = 0,
        Session_2_Minutes = 1,
        Session_3_Minutes = 2,
        Session_4_Minutes = 3,
        Session_5_Minutes = 4,
        Session_10_Minutes = 5,
        Session_15_Minutes = 6,
        Session_20_Minutes = 7,
    };

    // The play-time tracker of the current run.
    static inline engine::Handle<VelmoSessionAnalyticsManager> Instance;

    // Send the 1-minute play-time event.
    bool for1minutes = true;
    // Send the 2-minute play-time event.
    bool for2minutes = true;
    // Send the 3-minute play-time event.
    bool for3minutes = true;
    // Send the 4-minute play-time event.
    bool for4minutes = true;
    // Send the 5-minute play-time event.
    bool for5minutes = true;
    // Send the 10-minute play-time event.
    bool for10minutes = true;
    // Send the 15-minute play-time event.
    bool for15minutes = true;
    // Send the 20-minute play-time event.
    bool for20minutes = true;
    // The last milestone reached this session. Units: minutes of play.
    int32_t currentMinutes = 0;

    // Called at each milestone besides its event, when code has set them.
    static inline std::function<void()> on1minuteMethod;
    static inline std::function<void()> on2minuteMethod;
    static inline std::function<void()> on3minuteMethod;
    static inline std::function<void()> on4minuteMethod;
    static inline std::function<void()> on5minuteMethod;
    static inline std::function<void()> on10minuteMethod;
    static inline std::function<void()> on15minuteMethod;
    static inline std::function<void()> on20minuteMethod;

    const char* TypeName() const override { return "VelmoSessionAnalyticsManager"; }
    void Awake() override;
    void Start() override;

    static const char* ToString(SessionThreshold threshold);
    // Sends the milestone to the attribution service and the primary service.
    static void SendMilestone(SessionThreshold threshold);

private:
    engine::Routine CountMinutes();
    // The milestone reached after `seconds`, if that is one and it is switched on.
    bool MilestoneAt(int seconds, SessionThreshold& threshold, int& minutes, std::function<void()>*& listener);
};

}  // namespace Tumblekin
