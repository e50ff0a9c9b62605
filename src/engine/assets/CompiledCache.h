#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "PreparedFile.h"

namespace engine {

// Prepared scenes and templates kept on disk between runs, so a start does not parse and expand the
// main scene's thousands of objects again when no content file changed. An entry is
// only used when it was written for exactly this content and this game build (the key),
// and it is checked like outside input: a stale, truncated or altered entry is reported
// in the log and ignored, and the scene is prepared from its files as without a cache.
class CompiledCache {
public:
    // Header: magic (4 bytes), format (4), key (8), payload length (8), payload checksum (8).
    static constexpr size_t kHeaderSize = 32;

    // The key of the current content: every JSON file below the content folder (paths and
    // bytes) and the fields every component type has in this build. 0 when the folder cannot be read.
    static uint64_t KeyOf(const std::filesystem::path& contentFolder);

    static std::string Encode(const PreparedFile& file, uint64_t key);
    // Null with `error` when the bytes are not a sound entry for `key`.
    static std::shared_ptr<PreparedFile> Decode(std::string_view bytes, uint64_t key, std::string& error);
    static uint64_t Checksum(std::string_view bytes);

    // An entry in `folder` for the scene or template (by its asset name); a missing entry is not
    // worth a log line, a bad one is.
    static std::shared_ptr<PreparedFile> Load(const std::filesystem::path& folder, const std::string& sceneName,
                                              uint64_t key);
    // Written beside and then renamed over the old entry, so a reader never sees half a file.
    static void Save(const std::filesystem::path& folder, const std::string& sceneName, const PreparedFile& file,
                     uint64_t key);
    // The entry's file, or empty for a name the cache does not keep.
    static std::filesystem::path EntryOf(const std::filesystem::path& folder, const std::string& sceneName);
};

}  // namespace engine
