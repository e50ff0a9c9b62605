#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Checks for data files that are neither scenes nor templates ("physics/layers.json",
// the remote-settings defaults). The module that reads such a file registers how to
// check it; --check-assets runs the check and prints what it reports.
class AssetValidators {
public:
    // Appends one message per fault found in `file` (naming the file and the entry).
    using Validator = std::function<void(const std::filesystem::path& file, std::vector<std::string>& errors)>;

    // relativePath: below the content folder with forward slashes, e.g. "physics/layers.json".
    static void Register(std::string relativePath, Validator validator);
    static const Validator* Find(std::string_view relativePath);
};

}  // namespace engine
