/*
 * Works out which scene and template files can be reached from the start scenes and from the names
 * code loads, and which component types those files place, then compares that with the registered
 * types. ReadContent parses the files into a map from asset name to FileFacts. FindContentUse
 * walks that map like a graph, following strings that match an asset name. CheckComponentPlacement
 * sets the result against the rule lists, writes one message per mismatch and returns how many
 * there were. Nothing is kept between calls, so the files are read again each time.
 */
#include "engine/assets/ComponentPlacement.h"

#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"

namespace engine {
namespace {

// The closing slash is part of the test: "templatesOld/X" does not count as a template reference.
// The same text also serves as the folder to search below the assets folder.
constexpr std::string_view kTemplatePrefix = "templates/";
constexpr std::string_view kScenePrefix = "scenes/";

// `strings` is deliberately broad: object names, tags and plain text land in it too, and only
// entries that match a content file have any effect later.
struct FileFacts {
    std::set<std::string> types;
    std::set<std::string> strings;
};

// substr cuts at the end of the text, so a text shorter than the prefix compares unequal instead
// of failing.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Every "components" list names the types it places; every other string may name an asset.
void Gather(const nlohmann::json& value, FileFacts& facts) {
    // Only values are gathered, not keys, so an asset name used as a key is not followed.
    if (value.is_string()) {
        facts.strings.insert(value.get<std::string>());
    } else if (value.is_array()) {
        for (const auto& item : value) Gather(item, facts);
    } else if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            // Types count only as entries of a "components" list. An "overrides" object is keyed
            // by type name and adds none here.
            if (it.key() == "components" && it.value().is_array())
                for (const auto& component : it.value())
                    if (component.is_object() && component.contains("type") && component["type"].is_string())
                        facts.types.insert(component["type"].get<std::string>());
            // The walk also enters the component entries just read, because their fields may name
            // templates, and "children", whose objects have component lists of their own.
            Gather(it.value(), facts);
        }
    }
}

// Asset name ("scenes/Main", "templates/fighters/Stickman") -> what the file places and names.
std::map<std::string, FileFacts> ReadContent(const std::filesystem::path& assetsDir) {
    std::map<std::string, FileFacts> content;
    for (std::string_view folder : {kScenePrefix, kTemplatePrefix}) {
        std::error_code error;
        const std::filesystem::path top = assetsDir / std::string(folder);
        // A missing folder sets `error` at once and simply yields no content. An error while
        // stepping ends this folder's walk and keeps what was read before it.
        for (auto it = std::filesystem::recursive_directory_iterator(top, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // The arguments mean no callback, no exceptions and comments allowed, so malformed
            // text comes back as a discarded value.
            const nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false, true);
            if (parsed.is_discarded()) continue;  // the content check reports bad JSON
            // Example: templates/fighters/Stickman.json below the assets folder loses its last
            // five characters and becomes "templates/fighters/Stickman". generic_string gives
            // forward slashes on Windows too, which the prefix tests need.
            std::string name = std::filesystem::relative(it->path(), assetsDir, error).generic_string();
            name.resize(name.size() - std::string_view(".json").size());
            // Indexing creates the entry even when the file places nothing, so such a file can
            // still be reached and appear in `use.files`.
            Gather(parsed, content[name]);
        }
    }
    return content;
}

// A scene is named without its folder ("Main"), a template with it ("templates/maps/DuelMeadow").
std::string AssetOf(const std::string& reference) {
    // "Main" becomes "scenes/Main", while "templates/maps/DuelMeadow" stays as it is. A reference
    // already written as "scenes/Main" would become "scenes/scenes/Main" and match no scene of
    // that name.
    return StartsWith(reference, kTemplatePrefix) ? reference : std::string(kScenePrefix) + reference;
}

}  // namespace

ContentUse FindContentUse(const std::filesystem::path& assetsDir, const PlacementRules& rules) {
    const std::map<std::string, FileFacts> content = ReadContent(assetsDir);
    ContentUse use;
    std::vector<std::string> pending;
    auto reach = [&](const std::string& reference) {
        const std::string asset = AssetOf(reference);
        // The insert succeeds only the first time, so a file is queued once and templates that
        // name each other cannot loop. Names without a content file are dropped silently, which is
        // what happens to ordinary text.
        if (content.count(asset) && use.files.insert(asset).second) pending.push_back(asset);
    };
    for (const std::string& scene : rules.startScenes) reach(scene);
    for (const std::string& name : rules.loadedByCode) reach(name);
    while (!pending.empty()) {
        // The reference points into `content`, not into `pending`, so it survives the pop and the
        // pushes made by reach below.
        const FileFacts& facts = content.at(pending.back());
        pending.pop_back();
        use.placedTypes.insert(facts.types.begin(), facts.types.end());
        // A string counts as a reference wherever it stands: an object merely named "Main" makes
        // scenes/Main reachable. The result can therefore include more files than the game loads.
        for (const std::string& text : facts.strings) reach(text);
    }
    return use;
}

int CheckComponentPlacement(const std::filesystem::path& assetsDir, const PlacementRules& rules,
                            std::ostream& report) {
    const ContentUse use = FindContentUse(assetsDir, rules);
    const auto& registered = ComponentRegistry::Get().All();
    int faults = 0;
    // One of the four sources is enough to account for a registered type.
    for (const auto& entry : registered) {
        const std::string& name = entry.first;
        if (use.placedTypes.count(name) || rules.addedByCode.count(name) || rules.usedThroughDerived.count(name) ||
            rules.awaitingContent.count(name))
            continue;
        report << "component type \"" << name
               << "\": registered, but no scene or template of the game places it and no code adds it\n";
        ++faults;
    }
    // The reverse direction: a listed name whose type was renamed or removed would otherwise stay
    // in the rules unnoticed. A name on two lists is counted twice.
    for (const auto* list : {&rules.addedByCode, &rules.usedThroughDerived, &rules.awaitingContent})
        for (const std::string& name : *list)
            if (!registered.count(name)) {
                report << "component type \"" << name
                       << "\": listed as placed by other means, but no such type is registered\n";
                ++faults;
            }
    // The first loop accepts a type that is both awaiting content and placed, so only this one
    // notices that the list entry is out of date.
    for (const std::string& name : rules.awaitingContent)
        if (use.placedTypes.count(name) || rules.addedByCode.count(name)) {
            report << "component type \"" << name
                   << "\": still listed as awaiting content, but content places it now; take it off that list\n";
            ++faults;
        }
    return faults;
}

}  // namespace engine
