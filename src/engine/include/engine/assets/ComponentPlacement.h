#pragma once

#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

namespace engine {

// What a game tells the placement check about its content.
struct PlacementRules {
    // Scene names the program opens by itself ("Consent"); the content it uses is what these
    // scenes reach, directly or through the templates and scenes they name.
    std::vector<std::string> startScenes;
    // Scenes and templates that code opens by name ("Main", "templates/shop/NotEnoughCoins").
    std::vector<std::string> loadedByCode;
    // Component types that code adds to objects by itself, so no content needs to place them.
    std::set<std::string> addedByCode;
    // Registered base types that content uses through the types derived from them.
    std::set<std::string> usedThroughDerived;
    // Component types still waiting for their content: reported as missing only once they are
    // placed or added (the entry is then stale and must go).
    std::set<std::string> awaitingContent;
};

// Reports every registered component type that no content the game uses places and that
// code does not add, one line each; also entries of the two lists that name no registered
// type, and entries of `awaitingContent` that content now places. Returns the number of
// lines written. Content the game never opens (fixtures only tests load) places nothing.
int CheckComponentPlacement(const std::filesystem::path& assetsDir, const PlacementRules& rules,
                            std::ostream& report);

// The content files reachable from `rules` (asset names such as "scenes/Main",
// "templates/fighters/Stickman") and the component types they place.
struct ContentUse {
    std::set<std::string> files;
    std::set<std::string> placedTypes;
};
ContentUse FindContentUse(const std::filesystem::path& assetsDir, const PlacementRules& rules);

}  // namespace engine
