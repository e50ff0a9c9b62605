#include "engine/storage/PrivateFolder.h"

#include <system_error>

namespace engine {

bool PrivateFolder::Prepare(const std::filesystem::path& folder, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        error = "cannot create folder \"" + folder.string() + "\": " + failure.message();
        return false;
    }
    // A folder we may not change (someone else's) still works; it is only not private.
    std::filesystem::permissions(folder, kFolderPermissions, std::filesystem::perm_options::replace, failure);
    return true;
}

void PrivateFolder::RestrictFile(const std::filesystem::path& file) {
    std::error_code failure;
    if (!std::filesystem::is_regular_file(file, failure)) return;
    std::filesystem::permissions(file, kFilePermissions, std::filesystem::perm_options::replace, failure);
}

}  // namespace engine
