#pragma once

#include "engine/storage/SettingsValue.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class SettingsFile;

// The saved game: typed values under string keys, kept in one SQLite file.
// Reads come from memory (the whole store is loaded at open); writes change memory
// at once and reach the file at the next Flush, which the frame loop calls every frame.
class SettingsStore {
public:
    // Opens or creates the store file (parent folders created). A file that cannot be read
    // (garbage bytes, wrong schema, corrupt) is moved aside as "<file>.broken-YYYYmmdd-HHMMSS"
    // with an error in the log, and a fresh store is started. A location that cannot be written
    // at all logs an error and leaves a store that lives in memory only. Never throws for bad files.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file);
    // A store with nothing on disk (tests, and the fallback before the app installs one).
    static std::unique_ptr<SettingsStore> InMemory();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool HasKey(std::string_view key) const;
    // Each getter returns the fallback also when the key holds a value of another type, and
    // then warns once in the log, naming the key.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every key with its value as the game sees it now (replays fold them into their state digest).
    const SettingsValues& Values() const { return values_; }

    // Makes every write so far durable in one transaction (synchronous FULL, WAL journal).
    // A failed write is logged and stays pending for the next Flush.
    void Flush();
    bool HasPendingWrites() const;
    // The file this store was opened on; empty for an in-memory store.
    const std::filesystem::path& File() const;
    // False for in-memory stores and for stores whose file could not be used.
    bool IsBackedByFile() const;

private:
    SettingsStore(std::filesystem::path file, std::unique_ptr<SettingsFile> database, SettingsValues values);
    void Set(std::string_view key, SettingsValue value);
    template <typename T>
    const T* Find(std::string_view key, const T& fallback) const;

    std::filesystem::path file_;
    std::unique_ptr<SettingsFile> database_;
    SettingsValues values_;
    SettingsChanges pending_;
    std::string lastFlushError_;
    mutable std::set<std::string, std::less<>> wrongTypeReported_;
};

}  // namespace engine
