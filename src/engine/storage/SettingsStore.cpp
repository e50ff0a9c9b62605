/*
 * Keeps typed settings in memory and saves them in batches to an SQLite file. Opening loads the
 * stored values into `values_`; reads are answered from that map, while each change goes both
 * there and into `pending_`, which Flush hands to SettingsFile as one transaction. A null
 * `database_` marks a store with nowhere to write: it works as usual during the run, but its
 * changes are lost. An unreadable file is moved aside and replaced, whereas one that is busy,
 * unwritable or from a newer version stays in place and is at most read.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/storage/PrivateFolder.h"
#include "storage/BrokenStoreFile.h"
#include "storage/SettingsFile.h"

#include <optional>
#include <system_error>
#include <utility>

namespace engine {
namespace {

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

// Empty means the folder is ready, or that `file` has no folder part, as with a bare "save.db".
// Only the error text is looked at, so Prepare has to fill it for a failure to be noticed here.
std::string CreateParentFolders(const std::filesystem::path& file) {
    const std::filesystem::path parent = file.parent_path();
    if (parent.empty()) return {};
    std::string error;
    PrivateFolder::Prepare(parent, error);
    return error;
}

void ReportMemoryOnly(const std::filesystem::path& file, const std::string& problem) {
    Log::Error("Settings store " + Quoted(file) + " cannot be opened (" + problem +
               "); progress is kept in memory only for this run");
}

// The saved progress stays on screen even when this run cannot save: a read-only or full
// folder, a store held by another process, a store from a newer version.
SettingsValues ValuesToShow(const std::filesystem::path& file, const std::string& problem) {
    // Kept apart from `problem` so the log can name both reasons: why the store could not be
    // opened for writing and why it could not be read.
    std::string unreadable;
    std::optional<SettingsValues> values = SettingsFile::ReadOnly(file, unreadable);
    if (values) {
        Log::Error("Settings store " + Quoted(file) + " cannot be written (" + problem +
                   "); your saved progress is shown, but this run's changes are kept in memory only");
        return std::move(*values);
    }
    ReportMemoryOnly(file, problem + "; reading it failed too: " + unreadable);
    return {};
}

// Moves an unreadable file aside and tries once more on a fresh file. Returns the opening of
// the fresh file, or the reason the broken one could not be moved.
SettingsFile::Opening StartFresh(const std::filesystem::path& file, const std::string& problem) {
    std::error_code error;
    const std::filesystem::path brokenCopy = BrokenStoreFile::MoveAside(file, error);
    if (brokenCopy.empty()) {
        // The status keeps its default, CannotOpen, so SettingsStore::Open goes on to ValuesToShow
        // with both reasons in `problem`.
        SettingsFile::Opening failed;
        failed.problem = problem + "; moving it aside failed: " + error.message();
        return failed;
    }
    Log::Error("Settings store " + Quoted(file) + " cannot be read (" + problem + "); moved it aside as " +
               Quoted(brokenCopy) + " and started a fresh store");
    // The second result is returned as it is. If it is unreadable again there is no further try:
    // SettingsStore::Open treats it like any other failed opening.
    return SettingsFile::Open(file);
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, std::unique_ptr<SettingsFile> database, SettingsValues values)
    : file_(std::move(file)), database_(std::move(database)), values_(std::move(values)) {}

// Gives pending changes one last write attempt. If that fails they are lost with the object,
// because nothing is left to retry them.
SettingsStore::~SettingsStore() {
    if (HasPendingWrites()) Flush();
}

// Failure is not reported by a null pointer: the branches for a failed opening return a usable
// store without a database, and callers can tell by IsBackedByFile.
std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    if (const std::string problem = CreateParentFolders(file); !problem.empty()) {
        ReportMemoryOnly(file, problem);
        return std::unique_ptr<SettingsStore>(new SettingsStore(file, nullptr, {}));
    }
    SettingsFile::Opening opening = SettingsFile::Open(file);
    // The fresh file's opening replaces the first one, so the checks below judge the second
    // attempt.
    if (opening.status == SettingsFile::OpenStatus::UnreadableContent) opening = StartFresh(file, opening.problem);
    if (opening.status == SettingsFile::OpenStatus::NewerVersion) {
        // Moving it aside would throw away progress that the newer game can still read.
        if (opening.values.empty())
            Log::Error("Settings store " + Quoted(file) + " is " + opening.problem +
                       "; it is left untouched and this run starts from defaults without saving");
        else
            Log::Error("Settings store " + Quoted(file) + " is " + opening.problem +
                       "; opened read-only: your progress is shown, but this run's changes are not saved");
        return std::unique_ptr<SettingsStore>(new SettingsStore(file, nullptr, std::move(opening.values)));
    }
    // Left here are CannotOpen and a fresh file that was unreadable too. Neither is moved; its
    // values are shown if they can be read.
    if (opening.status != SettingsFile::OpenStatus::Opened) {
        SettingsValues values = ValuesToShow(file, opening.problem);
        return std::unique_ptr<SettingsStore>(new SettingsStore(file, nullptr, std::move(values)));
    }
    return std::unique_ptr<SettingsStore>(
        new SettingsStore(file, std::move(opening.file), std::move(opening.values)));
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore({}, nullptr, {}));
}

namespace {

// The cases are positions in the SettingsValue variant, so reordering its types would make the log
// name the wrong one.
const char* TypeName(const SettingsValue& value) {
    switch (value.index()) {
        case 0: return "an integer";
        case 1: return "a real number";
        default: return "text";
    }
}

// Text over 40 bytes is cut for the log: a 45-byte value shows its first 40 bytes and "...". A
// type added to the variant needs its own branch, since std::get throws on anything but text.
std::string Shown(const SettingsValue& value) {
    if (const auto* integer = std::get_if<int32_t>(&value)) return std::to_string(*integer);
    if (const auto* real = std::get_if<float>(&value)) return std::to_string(*real);
    const std::string& text = std::get<std::string>(value);
    return "\"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
}

}  // namespace

// Null means either a missing key, which is silent, or a value of another type, which is warned
// about. Nothing is converted: a stored integer is not found by GetFloat. `fallback` only feeds
// the message. The pointer leads into `values_`, so use it before the entry is changed or erased.
template <typename T>
const T* SettingsStore::Find(std::string_view key, const T& fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    // An edited or damaged save: say which key is ignored, once, instead of silently
    // replacing the player's value at the next save.
    if (!value && wrongTypeReported_.insert(found->first).second)
        Log::Warning("Settings store: key \"" + found->first + "\" holds " + TypeName(found->second) + " (" +
                     Shown(found->second) + "), not " + TypeName(SettingsValue(fallback)) + "; using " +
                     Shown(SettingsValue(fallback)) + " instead");
    return value;
}

// Ignores the type, so GetInt can still return its fallback for a key that exists but holds text.
bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t SettingsStore::GetInt(std::string_view key, int32_t fallback) const {
    const int32_t* value = Find<int32_t>(key, fallback);
    return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key, fallback);
    return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key, std::string(fallback));
    return value ? *value : std::string(fallback);
}

// Repeated sets of one key before a flush collapse into one pending entry: 5 and then 7 writes
// only 7.
void SettingsStore::Set(std::string_view key, SettingsValue value) {
    // The new value may have another type, so a later mismatch on this key deserves its own
    // warning.
    wrongTypeReported_.erase(std::string(key));
    // Copies `value`; the move must stay in the line after it, or the map would receive a
    // moved-from value.
    values_.insert_or_assign(std::string(key), value);
    pending_.keys.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// An empty optional in `pending_` stands for an erase and replaces an unsaved set of the same key.
// It is recorded even if the key is not in memory.
void SettingsStore::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
    pending_.keys.insert_or_assign(std::string(key), std::nullopt);
}

// Earlier pending changes can go, as the deletion would wipe them anyway. Keys set afterwards join
// the same batch and rely on the deletion being applied first.
void SettingsStore::DeleteAll() {
    values_.clear();
    pending_.keys.clear();
    pending_.deleteAllFirst = true;
}

void SettingsStore::Flush() {
    if (pending_.Empty()) return;
    // Without a file there is nowhere to write; the reason was logged when the store opened.
    if (!database_) {
        // Dropping the batch keeps HasPendingWrites from staying true and the batch from growing
        // all run long; `values_` still has the changes.
        pending_ = {};
        return;
    }
    const std::string problem = database_->Write(pending_);
    if (problem.empty()) {
        pending_ = {};
        if (!lastFlushError_.empty())
            Log::Info("Settings store " + Quoted(file_) + ": saving works again, pending changes written");
        // Cleared so that the same failure is logged again if it returns after a successful save.
        lastFlushError_.clear();
        return;
    }
    // Flush runs every frame: the same failure is logged once, not sixty times a second.
    if (problem != lastFlushError_)
        Log::Error("Settings store " + Quoted(file_) + ": saving failed (" + problem +
                   "); the changes stay pending and are retried at the next save");
    lastFlushError_ = problem;
}

bool SettingsStore::HasPendingWrites() const { return !pending_.Empty(); }

const std::filesystem::path& SettingsStore::File() const { return file_; }

// Also false when saved values are shown read-only, although File still returns the path then.
bool SettingsStore::IsBackedByFile() const { return database_ != nullptr; }

}  // namespace engine
