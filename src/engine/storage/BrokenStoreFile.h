#pragma once

#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {

// A store file that cannot be read is kept, under a dated name, rather than deleted:
// the player's progress may still be rescued from it by hand.
class BrokenStoreFile {
public:
    // "<file>.broken-YYYYmmdd-HHMMSS" in local time.
    static std::filesystem::path NameFor(const std::filesystem::path& file, std::time_t when);
    // Renames the file (and its "-wal" and "-shm" companions) to a free dated name and
    // returns that name. On failure returns an empty path and sets the error.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);
};

}  // namespace engine
