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

namespace {
bool& PrepareOnReference() {
    static bool prepare = false;
    return prepare;
}

// The reason a template cannot be named, or empty when its file is there.
std::string MissingTemplate(std::string_view name) {
    if (!Assets::IsSafeName(name)) return "bad template name \"" + std::string(name) + "\"";
    const std::filesystem::path file = Assets::PathOf(name);
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing))
        return "no template \"" + std::string(name) + "\" (" + Assets::DisplayPath(file) + " does not exist)";
    return {};
}

// The one Template object of a name, created (unprepared) the first time the name comes up.
// In the cache before it is prepared, so a template whose fields name itself (a spawner that
// copies its own kind) gets this very object.
std::shared_ptr<Template> NamedTemplate(std::string_view name, std::string& error) {
    auto& templates = AssetCache::Templates();
    if (auto it = templates.find(name); it != templates.end()) return it->second;
    error = MissingTemplate(name);
    if (!error.empty()) return nullptr;
    auto named = std::make_shared<Template>(std::string(name));
    templates.emplace(std::string(name), named);
    return named;
}
}  // namespace

void Assets::SetPrepareOnReference(bool prepare) { PrepareOnReference() = prepare; }

std::shared_ptr<Template> Assets::ReferTemplate(std::string_view name, std::string& error) {
    if (PrepareOnReference()) return LoadTemplate(name, error);
    return NamedTemplate(name, error);
}

bool Assets::Prepare(Template& source) {
    if (source.stage() != Template::Stage::Pending) return source.stage() == Template::Stage::Ready;
    source.BeginPreparing();
    const std::filesystem::path file = PathOf(source.name());
    // Fighters, weapons and maps are prepared at the first match of every run: a kept entry
    // spares parsing and expanding them again while no content file changed.
    if (auto kept = AssetCache::Kept(source.name(), DisplayPath(file))) {
        source.SetData(std::move(kept));
        return true;
    }
    try {
        std::shared_ptr<const PreparedFile> prepared = ContentCompiler::CompileFile(file, ContentCompiler::Kind::Template);
        AssetCache::Keep(source.name(), *prepared);
        source.SetData(std::move(prepared));
        return true;
    } catch (const ContentError& failure) {
        source.Fail(failure.what());
        return false;
    }
}

std::shared_ptr<Template> Assets::LoadTemplate(std::string_view name, std::string& error) {
    std::shared_ptr<Template> loaded = NamedTemplate(name, error);
    if (!loaded) return nullptr;
    if (Prepare(*loaded) || loaded->stage() == Template::Stage::Preparing) return loaded;
    error = loaded->Failure();
    return nullptr;
}

void Assets::ClearCache() { AssetCache::Clear(); }

}  // namespace engine
