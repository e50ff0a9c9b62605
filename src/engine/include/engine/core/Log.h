#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine log. Every diagnostic line of the game goes through here, so
// tests can listen for the exact lines and the app decides where they print.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces where lines go (standard error by default); returns the previous sink.
    static Sink SetSink(Sink sink);
    // Silences the default printing (tests and benchmarks); listeners still hear lines.
    static void SetQuiet(bool quiet);

    // Listeners hear every line in addition to the sink; the returned id removes one.
    static int AddListener(Sink listener);
    static void RemoveListener(int id);
};

// Records every line while it lives; tests use it to check quoted log lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace engine
