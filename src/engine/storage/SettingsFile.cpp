/*
 * Keeps settings in an SQLite file with one prefs table of key and value. Open runs a fixed chain
 * on a new connection, version check, journal setup, integrity check, schema creation, loading and
 * statement preparation, and hands out a SettingsFile only if every step passes; a failure is
 * sorted into a status that tells damaged content from a file that cannot be opened. Write then
 * applies a batch of changes in one transaction. ReadOnly loads values over a short-lived
 * connection of its own, and Open uses it for newer stores.
 */
#include "storage/SettingsFile.h"

#include "engine/core/Log.h"
#include "engine/storage/PrivateFolder.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <limits>
#include <string_view>

namespace engine {
namespace {

constexpr int kSchemaVersion = 1;
// Another process holding the file (a second copy of the game) should not stall a frame for long.
constexpr int kBusyTimeoutMs = 50;

// Describes the connection's most recent error, so call it before another SQLite call on the same
// connection replaces that error.
std::string Reason(sqlite3* database) {
    return std::string(sqlite3_errmsg(database)) + " [" + sqlite3_errstr(sqlite3_extended_errcode(database)) + "]";
}

// Garbage and damaged pages mean the content is beyond use; anything else (busy, no permission,
// no space) says nothing about the content, so the file must not be moved aside for it.
SettingsFile::OpenStatus StatusOf(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff gives 11, which is SQLITE_CORRUPT.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_SCHEMA:
            return SettingsFile::OpenStatus::UnreadableContent;
        default:
            return SettingsFile::OpenStatus::CannotOpen;
    }
}

struct StepResult {
    int code = SQLITE_OK;
    std::string problem;
};

// The text may hold several statements. sqlite3_exec stops at the first that fails, so a batch
// that began a transaction can leave it open for the caller to roll back.
StepResult Execute(sqlite3* database, const char* sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(database, sql, nullptr, nullptr, &message);
    StepResult result{code, {}};
    if (code != SQLITE_OK) {
        result.problem = std::string(sql) + ": " + (message ? message : sqlite3_errstr(code));
    }
    // SQLite allocates the message, so it is freed here after being copied; freeing null does
    // nothing.
    sqlite3_free(message);
    return result;
}

struct PragmaText {
    int code = SQLITE_OK;
    std::string text;
    std::string problem;
};

// Returns the first column of the first row as text, so a count of zero arrives as "0". Having a
// row and having none both end as SQLITE_OK, the latter with empty text; callers compare the text
// to tell them apart.
PragmaText ReadFirstText(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    PragmaText result;
    result.code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (result.code == SQLITE_OK) {
        result.code = sqlite3_step(statement);
        if (result.code == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            result.text = text ? reinterpret_cast<const char*>(text) : "";
            result.code = SQLITE_OK;
        } else if (result.code == SQLITE_DONE) {
            result.code = SQLITE_OK;
        }
    }
    if (result.code != SQLITE_OK) result.problem = std::string(sql) + ": " + Reason(database);
    sqlite3_finalize(statement);
    return result;
}

// An empty result makes the loader skip this one key instead of failing the whole store. Column 1
// is the value in the loader's SELECT.
std::optional<SettingsValue> ValueOfColumn(sqlite3_stmt* row, std::string_view key) {
    switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(row, 1);
            // A stored 3000000000 exceeds 2147483647 and is dropped, as the narrowing cast below
            // would turn it into a different number.
            if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
                Log::Warning("Settings store: key \"" + std::string(key) + "\" holds " + std::to_string(value) +
                             ", outside the 32-bit integer range; ignored");
                return std::nullopt;
            }
            return SettingsValue(static_cast<int32_t>(value));
        }
        case SQLITE_FLOAT:
            // The REAL was written from a float, so converting back is exact.
            return SettingsValue(static_cast<float>(sqlite3_column_double(row, 1)));
        case SQLITE_TEXT: {
            // The text is fetched before its byte count, since fetching may convert the value and
            // change its size. Passing the length keeps any zero bytes inside the string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            return SettingsValue(std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 1))));
        }
        default:
            Log::Warning("Settings store: key \"" + std::string(key) + "\" holds no integer, real or text; ignored");
            return std::nullopt;
    }
}

}  // namespace

void SettingsFile::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SettingsFile::SettingsFile(sqlite3* database) : database_(database) {}

SettingsFile::~SettingsFile() {
    // Members are destroyed only after this body, so without the resets the statements would
    // outlive the close, and sqlite3_close_v2 would keep the connection alive until they were
    // finalised.
    upsert_.reset();
    erase_.reset();
    sqlite3_close_v2(database_);
}

namespace {

// The default state means success, which is why the checks below return {} when they pass.
struct Checked {
    SettingsFile::OpenStatus status = SettingsFile::OpenStatus::Opened;
    std::string problem;
    bool Failed() const { return status != SettingsFile::OpenStatus::Opened; }
};

Checked Failure(int code, std::string problem) { return {StatusOf(code), std::move(problem)}; }
Checked WrongSchema(std::string problem) {
    return {SettingsFile::OpenStatus::UnreadableContent, "wrong schema: " + std::move(problem)};
}

// The integrity report runs to many lines; the log line names the first real finding.
std::string FirstFinding(const std::string& report) {
    // For "*** in database main ***" followed by "Page 3: never used", the first line is skipped
    // and the second returned. A report made only of starred lines comes back whole.
    std::string_view rest = report;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (!line.starts_with("***")) return std::string(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return report;
}

Checked CheckIntegrity(sqlite3* database) {
    // A sound database answers with the single row "ok"; otherwise the first row holds findings.
    // quick_check leaves out the slower comparison of indexes with their tables.
    const PragmaText check = ReadFirstText(database, "PRAGMA quick_check");
    if (check.code != SQLITE_OK) return Failure(check.code, check.problem);
    if (check.text != "ok") return {SettingsFile::OpenStatus::UnreadableContent, "damaged: " + FirstFinding(check.text)};
    return {};
}

Checked CreateOrCheckSchema(sqlite3* database) {
    const PragmaText tables = ReadFirstText(database, "SELECT count(*) FROM sqlite_master");
    if (tables.code != SQLITE_OK) return Failure(tables.code, tables.problem);
    const PragmaText version = ReadFirstText(database, "PRAGMA user_version");
    if (version.code != SQLITE_OK) return Failure(version.code, version.problem);
    // No tables and version 0 mean a brand-new file. A database with tables but version 0 belongs
    // to something else: it falls through to the version test and is refused, not adopted.
    if (tables.text == "0" && version.text == "0") {
        // Table and version number are committed together, so an interrupted start cannot leave a
        // table without its version, which the next Open would refuse.
        const StepResult created = Execute(database,
            "BEGIN IMMEDIATE;"
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
            "PRAGMA user_version = 1;"
            "COMMIT;");
        if (created.code != SQLITE_OK) {
            // The batch may have failed after BEGIN. The result is ignored because there may be no
            // transaction to end, and the original problem has already been copied.
            Execute(database, "ROLLBACK");
            return Failure(created.code, created.problem);
        }
        return {};
    }
    if (version.text != std::to_string(kSchemaVersion))
        return WrongSchema("version " + version.text + ", expected " + std::to_string(kSchemaVersion));
    return {};
}

// On failure, values may already hold the rows read before the error, so callers must discard
// them.
Checked LoadValues(sqlite3* database, SettingsValues& values) {
    sqlite3_stmt* row = nullptr;
    int code = sqlite3_prepare_v2(database, "SELECT key, value FROM prefs", -1, &row, nullptr);
    if (code != SQLITE_OK) {
        const std::string problem = Reason(database);
        // When preparing this fixed SELECT, a plain SQLITE_ERROR means that the table or a column
        // is missing, so it is reported as a schema problem. StatusOf would class it as
        // CannotOpen.
        return code == SQLITE_ERROR ? WrongSchema(problem) : Failure(code, problem);
    }
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        if (!keyText) continue;
        std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        if (auto value = ValueOfColumn(row, key)) values.insert_or_assign(std::move(key), std::move(*value));
    }
    Checked result;
    if (code != SQLITE_DONE) result = Failure(code, "reading the values: " + Reason(database));
    sqlite3_finalize(row);
    return result;
}

Checked Configure(sqlite3* database) {
    // The first statement reads the header: garbage bytes show up here as "not a database".
    const PragmaText journal = ReadFirstText(database, "PRAGMA journal_mode = WAL");
    if (journal.code != SQLITE_OK) return Failure(journal.code, journal.problem);
    if (journal.text != "wal")
        Log::Warning("Settings store: WAL journal not available (journal mode \"" + journal.text + "\")");
    // In WAL mode, FULL syncs the journal at each commit, so a committed save survives a power
    // cut.
    const StepResult synchronous = Execute(database, "PRAGMA synchronous = FULL");
    if (synchronous.code != SQLITE_OK) return Failure(synchronous.code, synchronous.problem);
    return {};
}

}  // namespace

namespace {

// A save file is outside input: whatever schema it brings (views, triggers) must not run
// functions with side effects or let statements corrupt the file.
void Harden(sqlite3* database) {
    // Has to come before the first statement on a connection, since even a simple query makes
    // SQLite parse the file's schema.
    sqlite3_db_config(database, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

// Reads the schema version before anything else touches the file: a store from a newer
// version of the game must not be changed, not even its journal mode.
PragmaText SchemaVersion(sqlite3* database) { return ReadFirstText(database, "PRAGMA user_version"); }

bool IsNewerVersion(const PragmaText& version) {
    // A version that cannot be read counts as not newer, so Open carries on and Configure or a
    // later check reports the real error with its proper status.
    if (version.code != SQLITE_OK) return false;
    try {
        return std::stol(version.text) > kSchemaVersion;
    } catch (const std::exception&) {
        return false;
    }
}

// A new store is created owner-only before SQLite sees it; its journal files take the same
// permissions from it. An existing one is tightened, in case an earlier run had a loose umask.
void PrepareFile(const std::filesystem::path& file) {
    // The mode applies only when the file is created, and existing content is kept. This must run
    // before the process has the store open through SQLite, because closing any descriptor of a
    // file drops the process's POSIX locks on it. A failed open is left for sqlite3_open_v2 to
    // report.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    for (const char* suffix : {"", "-wal", "-shm"}) PrivateFolder::RestrictFile(file.string() + suffix);
}

}  // namespace

// The result carries a file only with status Opened. For NewerVersion it may carry values without
// a file, so they can be used but not saved back.
SettingsFile::Opening SettingsFile::Open(const std::filesystem::path& file) {
    Opening opening;
    PrepareFile(file);
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        opening.problem = database ? Reason(database) : sqlite3_errstr(code);
        // SQLite usually returns a handle even when opening fails, and it must still be closed;
        // closing null does nothing.
        sqlite3_close_v2(database);
        return opening;
    }
    // From here the object owns the connection, so each early return below closes it.
    std::unique_ptr<SettingsFile> settings(new SettingsFile(database));
    Harden(database);
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
    if (const PragmaText version = SchemaVersion(database); IsNewerVersion(version)) {
        opening.status = OpenStatus::NewerVersion;
        opening.problem = "written by a newer version of the game (store version " + version.text + ", this one reads " +
                          std::to_string(kSchemaVersion) + ")";
        // Closes this connection before ReadOnly opens the same file with one of its own.
        settings.reset();
        std::string ignored;
        if (std::optional<SettingsValues> values = ReadOnly(file, ignored)) opening.values = std::move(*values);
        return opening;
    }

    // The order matters: Configure is the first to report garbage bytes, damage is ruled out
    // before anything is created, and a new store has no prefs table to load until the schema step
    // has made it. After a failure the remaining steps are skipped.
    Checked checked = Configure(database);
    if (!checked.Failed()) checked = CheckIntegrity(database);
    if (!checked.Failed()) checked = CreateOrCheckSchema(database);
    if (!checked.Failed()) checked = LoadValues(database, opening.values);
    if (checked.Failed()) {
        opening.status = checked.status;
        opening.problem = checked.problem;
        opening.values.clear();
        return opening;
    }

    sqlite3_stmt* statement = nullptr;
    // Prepared once and reused for each save. Replacing works because key is the primary key, and
    // ?1 and ?2 are the positions that StoreValue and EraseKey bind.
    if (sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &statement,
                           nullptr) == SQLITE_OK)
        settings->upsert_.reset(statement);
    statement = nullptr;
    if (sqlite3_prepare_v2(database, "DELETE FROM prefs WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK)
        settings->erase_.reset(statement);
    // Catches a prefs that can be read but not written, such as a plain view, even though its
    // version number matched.
    if (!settings->upsert_ || !settings->erase_) {
        opening.status = OpenStatus::UnreadableContent;
        opening.problem = "wrong schema: " + Reason(database);
        opening.values.clear();
        return opening;
    }
    opening.status = OpenStatus::Opened;
    opening.file = std::move(settings);
    return opening;
}

namespace {

// Read-only, and with the "immutable" flag as the last resort: a WAL store in a folder that
// cannot be written has no journal files and could not be opened otherwise.
std::optional<SettingsValues> ReadValuesWith(const std::string& uri, std::string& problem) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::optional<SettingsValues> values;
    if (code == SQLITE_OK) {
        Harden(database);
        sqlite3_busy_timeout(database, kBusyTimeoutMs);
        // Filled separately, so that a failure midway returns nothing instead of part of the
        // settings. The schema version is not checked here, which lets a newer store be read as
        // long as prefs still has key and value.
        SettingsValues read;
        Checked checked = CheckIntegrity(database);
        if (!checked.Failed()) checked = LoadValues(database, read);
        if (checked.Failed())
            problem = checked.problem;
        else
            values = std::move(read);
    } else {
        problem = database ? Reason(database) : sqlite3_errstr(code);
    }
    sqlite3_close_v2(database);
    return values;
}

std::string UriOf(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (char c : file.string()) {
        // In a URI, ? starts the query, # the fragment and % an escape, so a file named "a?b"
        // becomes "a%3Fb". The buffer fits the percent sign, two hex digits and the terminator.
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

std::optional<SettingsValues> SettingsFile::ReadOnly(const std::filesystem::path& file, std::string& problem) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        problem = "no store file";
        return std::nullopt;
    }
    // If this attempt fails but the next succeeds, problem still holds the first error, so callers
    // must judge by the returned value.
    if (auto values = ReadValuesWith(UriOf(file) + "?mode=ro", problem)) return values;
    return ReadValuesWith(UriOf(file) + "?immutable=1", problem);
}

// Returns an empty string on success and the problem otherwise. The changes are saved together or
// not at all, so after a failure the caller can pass the same batch again.
std::string SettingsFile::Write(const SettingsChanges& changes) {
    // IMMEDIATE takes the write lock at the start, so a busy store shows up here, before any
    // change has been made.
    const StepResult begun = Execute(database_, "BEGIN IMMEDIATE");
    if (begun.code != SQLITE_OK) {
        // Another process holds the store. Saving is retried every frame; waiting for the lock
        // each time would stall every frame, so until it is free again the attempts do not wait.
        if ((begun.code & 0xff) == SQLITE_BUSY && !contended_) {
            contended_ = true;
            sqlite3_busy_timeout(database_, 0);
        }
        return begun.problem;
    }
    // The lock was obtained, so the normal wait returns. In a long contention the first attempt
    // waits up to 50 ms, the following ones 0 ms, and after the first success the limit is 50 ms
    // again.
    if (contended_) {
        contended_ = false;
        sqlite3_busy_timeout(database_, kBusyTimeoutMs);
    }
    std::string problem = WriteInTransaction(changes);
    if (problem.empty()) {
        const StepResult committed = Execute(database_, "COMMIT");
        if (committed.code != SQLITE_OK) problem = committed.problem;
    }
    // A failed COMMIT may leave the transaction open; the next save must start clean.
    if (!problem.empty() && sqlite3_get_autocommit(database_) == 0) Execute(database_, "ROLLBACK");
    return problem;
}

// Needs the transaction opened by Write. It stops at the first problem and leaves undoing the
// earlier changes to Write's rollback.
std::string SettingsFile::WriteInTransaction(const SettingsChanges& changes) {
    // The clearing comes first so that keys set in the same batch survive it.
    if (changes.deleteAllFirst) {
        const StepResult cleared = Execute(database_, "DELETE FROM prefs");
        if (cleared.code != SQLITE_OK) return cleared.problem;
    }
    for (const auto& [key, value] : changes.keys) {
        // An entry without a value stands for a deletion.
        std::string problem = value ? StoreValue(key, *value) : EraseKey(key);
        if (!problem.empty()) return problem;
    }
    return {};
}

std::string SettingsFile::StoreValue(const std::string& key, const SettingsValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    // SQLite refuses new bindings on a statement that has been stepped but not reset.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them. They need to last
    // only until the step below, and the next call binds again before stepping.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* integer = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(statement, 2, *integer);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 2, static_cast<double>(*real));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int code = sqlite3_step(statement);
    // The message is built before the reset, while the connection's error is still the one from
    // this step.
    std::string problem = code == SQLITE_DONE ? std::string() : "storing \"" + key + "\": " + Reason(database_);
    sqlite3_reset(statement);
    return problem;
}

std::string SettingsFile::EraseKey(const std::string& key) {
    sqlite3_stmt* statement = erase_.get();
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // Deleting a key that is not there also ends in SQLITE_DONE, so it counts as success.
    const int code = sqlite3_step(statement);
    std::string problem = code == SQLITE_DONE ? std::string() : "deleting \"" + key + "\": " + Reason(database_);
    sqlite3_reset(statement);
    return problem;
}

}  // namespace engine
