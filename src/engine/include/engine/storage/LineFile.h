#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A log of one record per line in the data folder (analytics events). Every line reaches the
// file whole or not at all: a failed or short write (a full disk) is cut back off, and a line
// torn by a crash or power loss in an earlier run is cut off before the next one is added.
// New files are the user's alone (0600).
class LineFile {
public:
    LineFile() = delete;

    // Appends `line` and a newline. False, with the reason in `error`, when it could not be
    // written; the file is then as it was before.
    static bool Append(const std::filesystem::path& file, std::string_view line, std::string& error);
};

}  // namespace engine
