#pragma once

#include "engine/storage/SettingsStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The process-wide store the game reads and writes. The app installs the file store at
// start-up; until then, and in tests that install none, a built-in in-memory store serves.
class Prefs {
public:
    // The store is not owned; nullptr returns to the built-in in-memory store.
    static void Use(SettingsStore* store);
    static SettingsStore& Store();

    static bool HasKey(std::string_view key);
    static int32_t GetInt(std::string_view key, int32_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Flushes now rather than at the end of the frame; a few advert and consent flags ask for it.
    static void Save();
};

}  // namespace engine
