#pragma once

#include <filesystem>
#include <string>

namespace Tumblekin {

// A fingerprint of a content folder: every file's path and bytes. A recording
// made on other scenes, templates or sounds would not play the same, so the
// replay compares this before it starts.
class ContentDigest {
public:
    // 16 hex digits; empty with `error` when the folder cannot be read.
    static std::string Of(const std::filesystem::path& folder, std::string& error);
};

}  // namespace Tumblekin
