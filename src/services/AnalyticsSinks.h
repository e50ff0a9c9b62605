#pragma once

#include "services/AnalyticsEvent.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tumblekin {

// The stand-ins of the three analytics services. Each event goes, as one JSON line
//   {"service":..,"event":..,"params":{"key":{"type":"string|int|double","value":..}},"game_time":..,"wall_time":..}
// to analytics.jsonl in the data folder, and into an in-memory record for tests.
class AnalyticsSinks {
public:
    static constexpr const char* kPrimary = "primary";          // named events with typed parameters
    static constexpr const char* kSecond = "second";            // custom, progression and advert events
    static constexpr const char* kAttribution = "attribution";  // attribution events and advert revenue
    // The file in the data folder that gathers every event, one JSON line each.
    static constexpr const char* kFileName = "analytics.jsonl";

    AnalyticsSinks() = delete;

    static void Send(std::string_view service, std::string_view name, std::vector<AnalyticsParam> params = {});

    // Where analytics.jsonl goes; by default the application's data folder. An empty path
    // keeps events in memory only.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path FilePath();

    // The primary service's platform dependencies are in order (the stand-in: a switch for tests).
    static bool PrimaryDependenciesAvailable();
    static void SetPrimaryDependenciesAvailable(bool available);
    // The second service was started.
    static bool SecondServiceStarted();
    static void SetSecondServiceStarted(bool started);

    // The wall clock the analytics bookkeeping reads; tests may pin it.
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static std::chrono::system_clock::time_point Now();
    static void SetClock(Clock clock);

    static const std::vector<AnalyticsEvent>& Recorded();
    static std::vector<AnalyticsEvent> RecordedOf(std::string_view service, std::string_view name);
    // FOR TESTS: forget recorded events and every switch; the folder goes back to the data folder.
    static void ResetForTests();

    // The JSON line of one event (without the newline).
    static std::string ToJsonLine(const AnalyticsEvent& event);
};

}  // namespace Tumblekin
