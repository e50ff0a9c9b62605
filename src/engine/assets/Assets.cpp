#include "engine/assets/Assets.h"

#include <system_error>

#include "AssetCache.h"
#include "ContentCompiler.h"
#include "ContentError.h"
#include "engine/assets/Template.h"

namespace engine {

namespace {
std::filesystem::path& RootFolder() {
    static std::filesystem::path root = "assets";
    return root;
}
}  // namespace

void Assets::SetRoot(std::filesystem::path root) {
    if (root != RootFolder()) ClearCache();
    RootFolder() = std::move(root);
}

const std::filesystem::path& Assets::Root() { return RootFolder(); }

bool Assets::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string_view part = name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (c == '\\' || c == ':' || c == '\0') return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::filesystem::path Assets::PathOf(std::string_view name, std::string_view extension) {
    if (!IsSafeName(name)) return {};
    return Root() / (std::string(name) + std::string(extension));
}

std::string Assets::DisplayPath(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error).lexically_normal();
    std::filesystem::path here = std::filesystem::current_path(error);
    if (error) return file.generic_string();
    std::filesystem::path relative = absolute.lexically_relative(here);
    if (relative.empty() || *relative.begin() == "..") return absolute.generic_string();
    return relative.generic_string();
}

std::shared_ptr<Template> Assets::LoadTemplate(std::string_view name, std::string& error) {
    auto& templates = AssetCache::Templates();
    if (auto it = templates.find(name); it != templates.end()) return it->second;
    if (!IsSafeName(name)) {
        error = "bad template name \"" + std::string(name) + "\"";
        return nullptr;
    }
    const std::filesystem::path file = PathOf(name);
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) {
        error = "no template \"" + std::string(name) + "\" (" + DisplayPath(file) + " does not exist)";
        return nullptr;
    }
    // In the cache before it is prepared, so a template whose fields name itself
    // (a spawner that copies its own kind) gets this very object.
    auto loaded = std::make_shared<Template>(std::string(name));
    templates.emplace(std::string(name), loaded);
    try {
        loaded->SetData(ContentCompiler::CompileFile(file, ContentCompiler::Kind::Template));
        return loaded;
    } catch (const ContentError& failure) {
        templates.erase(templates.find(name));
        error = failure.what();
        return nullptr;
    }
}

void Assets::ClearCache() { AssetCache::Clear(); }

}  // namespace engine
