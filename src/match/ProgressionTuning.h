#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tumblekin {

// The numbers of progression that are content rather than rules: what a lost match pays and at
// which levels the game offers the rating prompt. They live in "tuning/progression.json" of the
// content folder; --check-assets reads that file as the game does.
struct ProgressionTuning {
    int32_t lossCoins = 5;       // coins of a lost match, so that a losing streak still buys something
    int32_t lossExperience = 1;  // experience points of a lost match
    // Values of the level counter at which the next level offers the rating prompt: early enough to
    // catch a new player who enjoys the game, spaced out so it is never a nag.
    std::vector<int32_t> ratingPromptLevels{6, 11, 20, 35};

    // The file's numbers, or nullopt with `error` naming the source and the entry that is wrong.
    static std::optional<ProgressionTuning> Parse(std::string_view text, std::string_view source, std::string& error);
    static std::optional<ProgressionTuning> Read(const std::filesystem::path& file, std::string& error);
    // The content folder's file, read once per content folder. A missing or faulty file is logged
    // and the built-in numbers above stand in, so a match still pays.
    static const ProgressionTuning& Current();
    // Lets --check-assets read the file as the game does.
    static void RegisterContentCheck();
};

}  // namespace Tumblekin
