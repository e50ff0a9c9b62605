/*
 * Sends each message to one replaceable sink, standard error by default, and to any number of
 * listeners. Setting quiet silences the sink alone, so listeners such as LogCapture still receive
 * everything. The state is shared by the whole program and is created on first use, which lets
 * static initialisers log.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void PrintToStandardError(LogLevel level, std::string_view message) {
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

struct LogState {
    Log::Sink sink = PrintToStandardError;
    bool quiet = false;
    std::map<int, Log::Sink> listeners;
    int nextId = 1;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (!state.quiet && state.sink) state.sink(level, message);
    for (auto& [id, listener] : state.listeners) listener(level, message);
}

// Hands back the old sink so that a caller can restore it later. An empty sink is allowed, as
// Write tests for it.
Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

int Log::AddListener(Sink listener) {
    LogState& state = State();
    int id = state.nextId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

// The listener holds a pointer to this object, so the capture must stay at one address until its
// destructor removes the listener.
LogCapture::LogCapture()
    : id_(Log::AddListener([this](LogLevel level, std::string_view message) {
          lines_.emplace_back(level, std::string(message));
      })) {}

LogCapture::~LogCapture() { Log::RemoveListener(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines that contain the text, not occurrences: a line holding it twice adds 1.
int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const auto& line : lines_)
        if (line.second.find(text) != std::string::npos) ++count;
    return count;
}

}  // namespace engine
