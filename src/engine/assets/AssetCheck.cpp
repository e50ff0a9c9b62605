#include "engine/assets/AssetCheck.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "ContentCompiler.h"
#include "ContentError.h"
#include "ObjectBuilder.h"
#include "engine/assets/AssetValidators.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BoundedJson.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Builds the objects without running a hook, then removes them: this catches the
// faults only a live object shows (a component reference to an object that lacks
// that component) while nothing of the game runs.
void TryBuild(const PreparedFile& file, std::vector<std::string>& errors) {
    std::vector<GameObject*> roots = ObjectBuilder(file, errors).Build(nullptr, false);
    for (GameObject* root : roots) Runtime::Get().DestroyImmediate(root);
}

void CheckSceneOrTemplate(const std::filesystem::path& path, const std::string& relative,
                          std::vector<std::string>& errors) {
    try {
        if (StartsWith(relative, "templates/")) {
            std::string error;
            std::string name = relative.substr(0, relative.size() - std::string_view(".json").size());
            std::shared_ptr<Template> loaded = Assets::LoadTemplate(name, error);
            if (!loaded) {
                errors.push_back(error);
                return;
            }
            TryBuild(loaded->Data(), errors);
        } else {
            TryBuild(*ContentCompiler::CompileFile(path, ContentCompiler::Kind::Scene), errors);
        }
    } catch (const ContentError& error) {
        errors.push_back(error.what());
    }
}

void CheckWellFormed(const std::filesystem::path& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!BoundedJson::Parse(text.str(), error, BoundedJson::kDefaultMaxDepth, /*allowComments=*/true))
        errors.push_back(Assets::DisplayPath(path) + ": bad JSON: " + error);
}

// Every entry named like a content file, also folders and pipes so named: the game would try
// to load them and fail (or wait on a pipe), so the check reports them.
std::vector<std::filesystem::path> JsonEntries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

bool IsRegularFile(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return true;
    errors.push_back(Assets::DisplayPath(file) + (std::filesystem::is_directory(file, error)
                                                      ? ": is a folder, not a content file"
                                                      : ": is not a regular file"));
    return false;
}

void CheckFile(const std::filesystem::path& file, const std::string& relative, std::vector<std::string>& errors) {
    if (const AssetValidators::Validator* validator = AssetValidators::Find(relative))
        (*validator)(file, errors);
    else if (StartsWith(relative, "scenes/") || StartsWith(relative, "templates/"))
        CheckSceneOrTemplate(file, relative, errors);
    else
        CheckWellFormed(file, errors);
}

}  // namespace

int CheckAssets(const std::filesystem::path& assetsDir, std::ostream& report) {
    std::error_code error;
    if (!std::filesystem::is_directory(assetsDir, error)) {
        report << Assets::DisplayPath(assetsDir) << ": no content folder here\n";
        return 1;
    }
    Assets::SetRoot(assetsDir);
    Assets::ClearCache();
    // A file naming a broken template is reported too, so the fault shows wherever the content names it.
    Assets::SetPrepareOnReference(true);
    int faults = 0;
    for (const std::filesystem::path& file : JsonEntries(assetsDir)) {
        const std::string relative = std::filesystem::relative(file, assetsDir, error).generic_string();
        std::vector<std::string> errors;
        if (IsRegularFile(file, errors)) CheckFile(file, relative, errors);
        for (const std::string& line : errors) report << line << '\n';
        faults += static_cast<int>(errors.size());
    }
    Assets::SetPrepareOnReference(false);
    return faults;
}

}  // namespace engine
