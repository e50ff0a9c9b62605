/*
 * Hashes a folder into one number with 64-bit FNV-1a: for each regular file, in sorted order, its
 * relative path and then its bytes go through Fold into the same running hash. A failed walk or
 * open returns an empty string with error set.
 */
#include "app/ContentDigest.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/input/RecordingLine.h"

namespace Tumblekin {
namespace {

void Fold(uint64_t& hash, const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        // The cast keeps bytes of 0x80 and above from being sign-extended into the upper bits
        // where char is signed.
        hash ^= static_cast<unsigned char>(data[i]);
        hash *= 0x100000001B3ull;
    }
}

}  // namespace

std::string ContentDigest::Of(const std::filesystem::path& folder, std::string& error) {
    std::error_code failure;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, failure);
         !failure && it != std::filesystem::recursive_directory_iterator(); it.increment(failure)) {
        if (it->is_regular_file(failure)) files.push_back(std::filesystem::relative(it->path(), folder, failure));
    }
    if (failure) {
        error = "cannot read the content folder " + folder.string() + ": " + failure.message();
        return "";
    }
    // Sorted by name, so the order the file system lists them in does not matter.
    std::sort(files.begin(), files.end());
    uint64_t hash = 0xCBF29CE484222325ull;
    std::vector<char> buffer(1 << 16);
    for (const std::filesystem::path& file : files) {
        // Forward slashes on every platform, so the same folder hashes alike.
        const std::string name = file.generic_string();
        // The extra byte is the terminating zero, which parts name from content: file "ab" holding
        // "c" differs from file "a" holding "bc".
        Fold(hash, name.c_str(), name.size() + 1);
        std::ifstream in(folder / file, std::ios::binary);
        if (!in) {
            error = "cannot read " + (folder / file).string();
            return "";
        }
        // The last, short read reports failure but still delivers bytes, hence the gcount test.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            Fold(hash, buffer.data(), static_cast<size_t>(in.gcount()));
    }
    return engine::RecordingLine::DigestText(hash);
}

}  // namespace Tumblekin
