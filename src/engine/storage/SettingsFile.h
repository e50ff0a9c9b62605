#pragma once

#include "engine/storage/SettingsValue.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite side of the settings store: one table of typed values, WAL journal,
// synchronous FULL so a committed save survives a killed process and a power loss.
class SettingsFile {
public:
    enum class OpenStatus {
        Opened,
        UnreadableContent,  // the file is there but is no store we can read: move it aside
        CannotOpen,         // the location itself is unusable (or busy): leave the file alone
        NewerVersion,       // a newer game wrote it: never change it; `values` holds what it says
    };

    struct Opening {
        OpenStatus status = OpenStatus::CannotOpen;
        std::unique_ptr<SettingsFile> file;
        SettingsValues values;
        std::string problem;
    };

    static Opening Open(const std::filesystem::path& file);
    // The values of a store that cannot be opened for writing (a read-only or full folder, a
    // newer version): the player still sees the saved progress. nullopt, and `problem`, when
    // the file cannot be read either.
    static std::optional<SettingsValues> ReadOnly(const std::filesystem::path& file, std::string& problem);

    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Writes all changes in one transaction. Returns an empty string on success, otherwise
    // the reason; on failure nothing of the changes is written.
    std::string Write(const SettingsChanges& changes);

private:
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    explicit SettingsFile(sqlite3* database);
    std::string WriteInTransaction(const SettingsChanges& changes);
    std::string StoreValue(const std::string& key, const SettingsValue& value);
    std::string EraseKey(const std::string& key);

    sqlite3* database_;
    bool contended_ = false;  // the last write found the store locked by another process
    Statement upsert_;
    Statement erase_;
};

}  // namespace engine
