#include "storage/BrokenStoreFile.h"

#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about `literal + std::string`.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::string name = file.string();
    name.append(suffix);
    return std::filesystem::path(std::move(name));
}

std::filesystem::path FreeNameFor(const std::filesystem::path& file) {
    const std::filesystem::path dated = BrokenStoreFile::NameFor(file, std::time(nullptr));
    std::filesystem::path candidate = dated;
    // Two failures within one second must not overwrite the first broken copy.
    for (int attempt = 2; std::filesystem::exists(candidate); ++attempt)
        candidate = WithSuffix(WithSuffix(dated, "-"), std::to_string(attempt));
    return candidate;
}

}  // namespace

std::filesystem::path BrokenStoreFile::NameFor(const std::filesystem::path& file, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return WithSuffix(WithSuffix(file, ".broken-"), stamp);
}

std::filesystem::path BrokenStoreFile::MoveAside(const std::filesystem::path& file, std::error_code& error) {
    const std::filesystem::path target = FreeNameFor(file);
    std::filesystem::rename(file, target, error);
    if (error) return {};
    // A journal left beside a fresh store would be replayed into it; it belongs to the broken copy.
    for (const char* companion : {"-wal", "-shm"}) {
        const std::filesystem::path from = WithSuffix(file, companion);
        std::error_code ignored;
        if (std::filesystem::exists(from, ignored)) {
            std::filesystem::rename(from, WithSuffix(target, companion), ignored);
            if (ignored) std::filesystem::remove(from, ignored);
        }
    }
    return target;
}

}  // namespace engine
