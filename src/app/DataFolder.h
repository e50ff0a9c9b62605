#pragma once

#include <filesystem>

namespace Tumblekin {

// Where the saved game lives when --data-dir is not given: the per-user
// preference folder, laid out as SDL lays it out on the desktop
// ($XDG_DATA_HOME/Tumblekin/Tumblekin, else ~/.local/share/Tumblekin/Tumblekin),
// so the file stays where an SDL build of the game would look for it.
class DataFolder {
public:
    // Empty when neither $XDG_DATA_HOME nor $HOME is set.
    static std::filesystem::path Default();
};

}  // namespace Tumblekin
