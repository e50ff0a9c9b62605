/*
 * Stamps each analytics event with game and wall time, appends it as one JSON line to a file and
 * keeps a copy in memory. Everything hangs on one shared state record, which also holds the
 * folder, the replaceable clock and the service flags. Nothing here locks that state, so calls
 * must not overlap across threads. A failed write does not stop the event from being recorded.
 */
#include "services/AnalyticsSinks.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/LineFile.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>
#include <optional>

namespace Tumblekin {
namespace {

constexpr size_t kRecordLimit = 20000;

struct SinkState {
    std::optional<std::filesystem::path> folder;  // unset: the application's data folder
    bool primaryDependencies = true;
    bool secondStarted = false;
    AnalyticsSinks::Clock clock;
    std::vector<AnalyticsEvent> recorded;
    bool reportedWriteFailure = false;
};

SinkState& State() {
    static SinkState state;
    return state;
}

// Gives local time without a zone offset, such as 2024-03-05T14:07:09: 19 characters plus the
// terminator, well within the buffer.
std::string LocalIsoTime(std::chrono::system_clock::time_point when) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

nlohmann::json ParamJson(const AnalyticsParam& param) {
    if (const auto* text = param.Text()) return {{"type", "string"}, {"value", *text}};
    if (const auto* integer = param.Integer()) return {{"type", "int"}, {"value", *integer}};
    // The variant has three alternatives, so after text and integer are ruled out the pointer
    // cannot be null. A new alternative needs its own branch above.
    return {{"type", "double"}, {"value", *param.Decimal()}};
}

void AppendLine(const std::string& line) {
    SinkState& state = State();
    std::filesystem::path path = AnalyticsSinks::FilePath();
    // With no folder to write to, the event stays in memory only and no failure is logged.
    if (path.empty()) return;
    std::string error;
    if (engine::LineFile::Append(path, line, error)) {
        if (state.reportedWriteFailure) engine::Log::Info("Analytics: " + path.string() + " takes events again");
        state.reportedWriteFailure = false;
        return;
    }
    // Once per run of failures: a full disk must not flood the log with one line per event.
    if (!state.reportedWriteFailure) engine::Log::Error("Analytics: " + error + "; events stay in memory");
    state.reportedWriteFailure = true;
}

}  // namespace

void AnalyticsSinks::Send(std::string_view service, std::string_view name, std::vector<AnalyticsParam> params) {
    AnalyticsEvent event;
    event.service = std::string(service);
    event.name = std::string(name);
    event.params = std::move(params);
    event.gameTime = engine::Time::time();
    event.wallTime = LocalIsoTime(Now());
    // Must come before the move into the record below, which empties the event.
    AppendLine(ToJsonLine(event));
    // The in-memory record serves tests and the developer log; a long session keeps the latest only.
    auto& recorded = State().recorded;
    // At 20000 events the oldest 10000 go at once, leaving 10001 after the push; dropping one per
    // event would shift the whole vector each time.
    if (recorded.size() >= kRecordLimit) recorded.erase(recorded.begin(), recorded.begin() + kRecordLimit / 2);
    recorded.push_back(std::move(event));
}

std::string AnalyticsSinks::ToJsonLine(const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["service"] = event.service;
    line["event"] = event.name;
    // Starting from an explicit object makes an event without parameters write {} instead of null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated key keeps its last value here, whereas AnalyticsEvent::Param finds the first.
    for (const auto& param : event.params) params[param.key] = ParamJson(param);
    line["params"] = params;
    line["game_time"] = event.gameTime;
    line["wall_time"] = event.wallTime;
    // Line breaks inside values are escaped, so an event always fills exactly one line.
    return line.dump();
}

void AnalyticsSinks::SetFolder(std::filesystem::path folder) {
    State().folder = std::move(folder);
    // Lets the first failure in the new folder be logged even if the old one was already failing.
    State().reportedWriteFailure = false;
}

std::filesystem::path AnalyticsSinks::FilePath() {
    const SinkState& state = State();
    std::filesystem::path folder = state.folder ? *state.folder : engine::Application::persistentDataPath();
    if (folder.empty()) return {};
    return folder / kFileName;
}

bool AnalyticsSinks::PrimaryDependenciesAvailable() { return State().primaryDependencies; }
void AnalyticsSinks::SetPrimaryDependenciesAvailable(bool available) { State().primaryDependencies = available; }
bool AnalyticsSinks::SecondServiceStarted() { return State().secondStarted; }
void AnalyticsSinks::SetSecondServiceStarted(bool started) { State().secondStarted = started; }

std::chrono::system_clock::time_point AnalyticsSinks::Now() {
    const auto& clock = State().clock;
    return clock ? clock() : std::chrono::system_clock::now();
}

void AnalyticsSinks::SetClock(Clock clock) { State().clock = std::move(clock); }

// The reference follows the live record: a later Send may move or drop elements, so don't hold
// iterators or element pointers across it.
const std::vector<AnalyticsEvent>& AnalyticsSinks::Recorded() { return State().recorded; }

std::vector<AnalyticsEvent> AnalyticsSinks::RecordedOf(std::string_view service, std::string_view name) {
    std::vector<AnalyticsEvent> found;
    for (const auto& event : State().recorded)
        if (event.service == service && event.name == name) found.push_back(event);
    return found;
}

void AnalyticsSinks::ResetForTests() { State() = SinkState{}; }

}  // namespace Tumblekin
