#include "app/DataFolder.h"

#include <cstdlib>

namespace Tumblekin {

std::filesystem::path DataFolder::Default() {
    const std::filesystem::path appFolder = std::filesystem::path("Tumblekin") / "Tumblekin";
    // A relative XDG_DATA_HOME is invalid by the XDG rules and ignored, as SDL does.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / appFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / appFolder;
    return {};
}

}  // namespace Tumblekin
