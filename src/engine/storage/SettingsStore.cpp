#include "engine/storage/SettingsStore.h"

#include "engine/core/Log.h"
#include "storage/BrokenStoreFile.h"
#include "storage/SettingsFile.h"

#include <system_error>
#include <utility>

namespace engine {
namespace {

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

std::string CreateParentFolders(const std::filesystem::path& file) {
    const std::filesystem::path parent = file.parent_path();
    if (parent.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    if (error) return "cannot create folder " + Quoted(parent) + ": " + error.message();
    return {};
}

void ReportMemoryOnly(const std::filesystem::path& file, const std::string& problem) {
    Log::Error("Settings store " + Quoted(file) + " cannot be opened (" + problem +
               "); progress is kept in memory only for this run");
}

// Moves an unreadable file aside and tries once more on a fresh file. Returns the opening of
// the fresh file, or the reason the broken one could not be moved.
SettingsFile::Opening StartFresh(const std::filesystem::path& file, const std::string& problem) {
    std::error_code error;
    const std::filesystem::path brokenCopy = BrokenStoreFile::MoveAside(file, error);
    if (brokenCopy.empty()) {
        SettingsFile::Opening failed;
        failed.problem = problem + "; moving it aside failed: " + error.message();
        return failed;
    }
    Log::Error("Settings store " + Quoted(file) + " cannot be read (" + problem + "); moved it aside as " +
               Quoted(brokenCopy) + " and started a fresh store");
    return SettingsFile::Open(file);
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file, std::unique_ptr<SettingsFile> database, SettingsValues values)
    : file_(std::move(file)), database_(std::move(database)), values_(std::move(values)) {}

SettingsStore::~SettingsStore() {
    if (HasPendingWrites()) Flush();
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::filesystem::path& file) {
    if (const std::string problem = CreateParentFolders(file); !problem.empty()) {
        ReportMemoryOnly(file, problem);
        return std::unique_ptr<SettingsStore>(new SettingsStore(file, nullptr, {}));
    }
    SettingsFile::Opening opening = SettingsFile::Open(file);
    if (opening.status == SettingsFile::OpenStatus::UnreadableContent) opening = StartFresh(file, opening.problem);
    if (opening.status != SettingsFile::OpenStatus::Opened) {
        ReportMemoryOnly(file, opening.problem);
        return std::unique_ptr<SettingsStore>(new SettingsStore(file, nullptr, {}));
    }
    return std::unique_ptr<SettingsStore>(
        new SettingsStore(file, std::move(opening.file), std::move(opening.values)));
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore({}, nullptr, {}));
}

template <typename T>
const T* SettingsStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t SettingsStore::GetInt(std::string_view key, int32_t fallback) const {
    const int32_t* value = Find<int32_t>(key);
    return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SettingsStore::Set(std::string_view key, SettingsValue value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.keys.insert_or_assign(std::string(key), std::move(value));
}

void SettingsStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void SettingsStore::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
    pending_.keys.insert_or_assign(std::string(key), std::nullopt);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    pending_.keys.clear();
    pending_.deleteAllFirst = true;
}

void SettingsStore::Flush() {
    if (pending_.Empty()) return;
    // Without a file there is nowhere to write; the reason was logged when the store opened.
    if (!database_) {
        pending_ = {};
        return;
    }
    const std::string problem = database_->Write(pending_);
    if (problem.empty()) {
        pending_ = {};
        if (!lastFlushError_.empty())
            Log::Info("Settings store " + Quoted(file_) + ": saving works again, pending changes written");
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

bool SettingsStore::IsBackedByFile() const { return database_ != nullptr; }

}  // namespace engine
