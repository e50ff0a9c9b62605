// The saved game is a file on the player's disk: any bytes as the store file. Opening it either
// reads the values or moves the file aside; values are then read back under every type and one
// save is made. Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetQuiet(true);
    // Every save is synced to disk; a memory-backed folder keeps that from dominating the run.
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
    Folder() = base / ("tumblekin-fuzz-store-" + std::to_string(getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
    std::filesystem::create_directories(Folder(), ignored);
    const std::filesystem::path file = Folder() / "settings.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(file);
        for (const char* key : {"钱", "PlayerLevel", "CurrentEXP", "FirstOpenDate", "WeaponPlayer"}) {
            store->GetInt(key, 7);
            store->GetFloat(key, 0.5f);
            store->GetString(key, "x");
        }
        store->SetInt("钱", 51);
        store->Flush();
    }
    return 0;
}
