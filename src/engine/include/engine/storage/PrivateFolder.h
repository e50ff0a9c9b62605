#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The data folder holds the saved game and the analytics log: the user's alone, whatever the
// umask of the process that created it (folder 0700, files 0600).
class PrivateFolder {
public:
    PrivateFolder() = delete;

    // Creates the folder (and its parents) when missing and makes it owner-only. False, with
    // the reason in `error`, when the folder cannot be created.
    static bool Prepare(const std::filesystem::path& folder, std::string& error);
    // Makes an existing file owner-only (read and write); a missing file is left missing.
    static void RestrictFile(const std::filesystem::path& file);
    static constexpr std::filesystem::perms kFolderPermissions = std::filesystem::perms::owner_all;
    static constexpr std::filesystem::perms kFilePermissions =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
};

}  // namespace engine
