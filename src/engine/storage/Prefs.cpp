/*
 * Forwards each static preference call to a single process-wide store: the installed one, or a
 * built-in store from SettingsStore::InMemory when none is installed. The store is looked up again
 * on every call, so a change through Use takes effect with the next one.
 */
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

SettingsStore& BuiltInStore() {
    static const std::unique_ptr<SettingsStore> store = SettingsStore::InMemory();
    return *store;
}

SettingsStore*& InstalledStore() {
    static SettingsStore* store = nullptr;
    return store;
}

}  // namespace

// Keeps only the pointer, so the caller must keep the store alive and pass nullptr before
// destroying it. Values are not carried over from the store used before.
void Prefs::Use(SettingsStore* store) { InstalledStore() = store; }

SettingsStore& Prefs::Store() {
    SettingsStore* installed = InstalledStore();
    return installed ? *installed : BuiltInStore();
}

bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
int32_t Prefs::GetInt(std::string_view key, int32_t fallback) { return Store().GetInt(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}
void Prefs::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
void Prefs::Save() { Store().Flush(); }

}  // namespace engine
