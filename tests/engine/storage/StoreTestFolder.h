/*
 * Gives a test its own temporary folder for as long as the object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::test {

// A fresh folder per test, removed afterwards, so store files never leak between cases.
class StoreTestFolder {
public:
    StoreTestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tumblekin-store-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so the string must be writable and
        // afterwards holds the real path.
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~StoreTestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder twice.
    StoreTestFolder(const StoreTestFolder&) = delete;
    StoreTestFolder& operator=(const StoreTestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace engine::test
