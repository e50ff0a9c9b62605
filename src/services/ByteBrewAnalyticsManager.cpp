/*
 * Reports launches, levels, advert closings and days played to the second analytics service. Awake
 * counts the launch, marks the service as started and subscribes to pause events; Start then
 * schedules the days report. Events go through Send, which drops them with a warning while the
 * service is not started. The launch counter, first-open date and day count live in the settings
 * store and so carry over between runs.
 */
#include "services/ByteBrewAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/AppLifecycle.h"
#include "engine/storage/Prefs.h"
#include "services/AnalyticsSinks.h"
#include "state/StoreKeys.h"
#include "state/SaturatingCounter.h"

#include <cmath>
#include <ctime>
#include <optional>
#include <iomanip>
#include <sstream>

namespace Tumblekin {
namespace {

// Shared by FormatDate and ParseLocalDate, so that stored dates can be read back. After a change,
// a FirstOpenDate that no longer parses makes SendDaysAnalysis count from today again.
constexpr const char* kDateFormat = "%m/%d/%Y %H:%M:%S";

// Gives no value for text that does not match the format or that mktime cannot convert.
std::optional<std::time_t> ParseLocalDate(const std::string& text) {
    std::tm local{};
    std::istringstream input(text);
    input >> std::get_time(&local, kDateFormat);
    if (input.fail()) return std::nullopt;
    // A negative value lets mktime work out whether daylight saving time applied on that date; the
    // zero from the initializer would claim that it did not.
    local.tm_isdst = -1;
    std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
    return seconds;
}

}  // namespace

const char* ByteBrewAnalyticsManager::ToString(LevelState state) {
    switch (state) {
        case LevelState::Started: return "Started";
        case LevelState::Completed: return "Completed";
        case LevelState::Failed: return "Failed";
        case LevelState::Skipped: return "Skipped";
    }
    return "Started";
}

std::string ByteBrewAnalyticsManager::FormatDate(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, kDateFormat, &local);
    return text;
}

// Counts full 24-hour spans, not calendar dates: from 23:00 to 01:00 the next day is 0, and 36
// hours is 1. Rounding down makes a later time that lies even one second before the earlier one
// give -1, the same answer as for text that cannot be parsed, so callers need only test for a
// negative result.
int ByteBrewAnalyticsManager::WholeDaysBetween(const std::string& earlier, const std::string& later) {
    auto from = ParseLocalDate(earlier);
    auto to = ParseLocalDate(later);
    if (!from || !to) return -1;
    return static_cast<int>(std::floor(std::difftime(*to, *from) / 86400.0));
}

void ByteBrewAnalyticsManager::Awake() {
    if (ByteBrewAnalyticsManager* existing = instance.Get(); existing && existing != this) {
        // The duplicate leaves before the launch is counted, so one run is not counted twice, and
        // it holds no pause subscription for OnDestroy to remove.
        isDuplicate_ = true;
        engine::Runtime::Get().Destroy(&gameObject());
        return;
    }
    instance = this;
    // The first launch stores 1, which is what firstJourneyAnalytics tests for with its limit of
    // 2. The saturating add keeps the counter from overflowing.
    engine::Prefs::SetInt(StoreKeys::ByteBrewConstant, SaturatingCounter::Add(engine::Prefs::GetInt(StoreKeys::ByteBrewConstant, 0), 1));
    engine::Prefs::Save();
    if (shouldDoInitilization) AnalyticsSinks::SetSecondServiceStarted(true);
    if (dontDestroyOnLoad) engine::DontDestroyOnLoad(&gameObject());
    engine::Handle<ByteBrewAnalyticsManager> self(this);
    pauseSubscription_ = engine::AppLifecycle::OnApplicationPause([self](bool paused) {
        if (auto* manager = self.Get()) manager->OnApplicationPause(paused);
    });
}

void ByteBrewAnalyticsManager::Start() {
    // Start may still reach a duplicate whose destruction was requested in Awake; the mark keeps
    // it from sending a second report.
    if (isDuplicate_ || !shouldSendDaysAnalysis) return;
    Invoke([this] { SendDaysAnalysis(); }, kDaysReportDelaySeconds);
}

void ByteBrewAnalyticsManager::OnDestroy() {
    if (pauseSubscription_) engine::AppLifecycle::Unsubscribe(pauseSubscription_);
    pauseSubscription_ = 0;
}

// Returns false when the event was dropped; dropped events are not queued for later.
bool ByteBrewAnalyticsManager::Send(const std::string& name, std::vector<AnalyticsParam> params) {
    if (!AnalyticsSinks::SecondServiceStarted()) {
        engine::Log::Warning("Second analytics service not started; \"" + name + "\" not sent");
        return false;
    }
    AnalyticsSinks::Send(AnalyticsSinks::kSecond, name, std::move(params));
    return true;
}

void ByteBrewAnalyticsManager::LevelEvent(LevelState state, int level, Constants mode) {
    try {
        Send("LEVEL_ANALYSIS", {{"LEVEL", std::to_string(level)},
                                {"STATUS", std::string(ToString(state))},
                                {"GameMode", std::string(Tumblekin::ToString(mode))}});
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("LEVEL_ANALYSIS failed: ") + failure.what());
        // Logging does not swallow the failure: it still reaches the caller of LevelEvent.
        throw;
    }
}

void ByteBrewAnalyticsManager::adAnalysis(const std::string& adType, const std::string& placement) {
    Send("ad_event", {{"adType", adType}, {"placement", placement}});
}

void ByteBrewAnalyticsManager::levelAnalytics(int level) {
    Send("progression", {{"episode", std::string("关卡")}, {"level", std::to_string(level)}});
}

void ByteBrewAnalyticsManager::firstJourneyAnalytics(const std::string& eventName) {
    if (engine::Prefs::GetInt(StoreKeys::ByteBrewConstant, 0) < 2) Send(eventName, {});
}

void ByteBrewAnalyticsManager::OnApplicationPause(bool paused) {
    if (!paused) Send("user_foreground", {});
}

void ByteBrewAnalyticsManager::SendDaysAnalysis() {
    std::string now = FormatDate(AnalyticsSinks::Now());
    if (engine::Prefs::HasKey(StoreKeys::FirstOpenDate)) {
        std::string first = engine::Prefs::GetString(StoreKeys::FirstOpenDate);
        int days = WholeDaysBetween(first, now);
        // Negative means an unreadable stored date or a clock now set before it. The stored date
        // is replaced as well, so the following launches count from today instead of failing
        // again.
        if (days < 0) {
            engine::Log::Warning("Stored \"FirstOpenDate\" (\"" + first + "\") is not a date before now; counting from today");
            engine::Prefs::SetString(StoreKeys::FirstOpenDate, now);
            days = 0;
        }
        engine::Prefs::SetInt(StoreKeys::DayCount, days);
    } else {
        engine::Prefs::SetString(StoreKeys::FirstOpenDate, now);
        engine::Prefs::SetInt(StoreKeys::DayCount, 0);
    }
    // Both branches have stored DayCount by now, so the first launch sends "Day0" and one three
    // full days later sends "Day3".
    Send("Days", {{"value", "Day" + std::to_string(engine::Prefs::GetInt(StoreKeys::DayCount, 0))}});
}

}  // namespace Tumblekin
