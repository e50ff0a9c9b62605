/*
 * Loads the progression numbers from a JSON content file and checks them strictly. Read takes the
 * file's text and hands it to Parse, which returns either a complete set or the first problem
 * found. Current caches the outcome for the game, while the content check calls the same Read, so
 * both accept exactly the same files.
 */
#include "match/ProgressionTuning.h"

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/assets/AssetValidators.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BoundedJson.h"
#include "engine/core/Log.h"

namespace Tumblekin {
namespace {

constexpr std::string_view kName = "tuning/progression";
constexpr int kMaxDepth = 4;

// Takes only JSON integers, so 5.0 is refused; out is written only on success.
bool ReadCount(const nlohmann::json& value, int32_t& out) {
    if (!value.is_number_integer()) return false;
    const int64_t number = value.get<int64_t>();
    if (number < 0 || number > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(number);
    return true;
}

}  // namespace

std::optional<ProgressionTuning> ProgressionTuning::Parse(std::string_view text, std::string_view source,
                                                          std::string& error) {
    std::string problem;
    const std::optional<nlohmann::json> document = engine::BoundedJson::Parse(text, problem, kMaxDepth);
    const std::string where(source);
    if (!document) {
        error = where + ": " + problem;
        return std::nullopt;
    }
    if (!document->is_object()) {
        error = where + ": expected an object with \"lossCoins\", \"lossExperience\" and \"ratingPromptLevels\"";
        return std::nullopt;
    }
    ProgressionTuning tuning;
    // Pairing each key with the address of its field puts both amounts through one check and one
    // message.
    for (auto [key, field] :
         {std::pair{"lossCoins", &tuning.lossCoins}, std::pair{"lossExperience", &tuning.lossExperience}}) {
        const auto entry = document->find(key);
        if (entry == document->end() || !ReadCount(*entry, *field)) {
            error = where + ": \"" + key + "\" must be a whole number from 0 up";
            return std::nullopt;
        }
    }
    const auto levels = document->find("ratingPromptLevels");
    if (levels == document->end() || !levels->is_array()) {
        error = where + ": \"ratingPromptLevels\" must be a list of levels";
        return std::nullopt;
    }
    // The struct starts with its built-in levels, so without this the file's list would be added
    // to them. An empty list is accepted and means no prompts.
    tuning.ratingPromptLevels.clear();
    for (size_t i = 0; i < levels->size(); ++i) {
        int32_t level = 0;
        // ReadCount lets 0 through, which suits an amount but not a level.
        if (!ReadCount((*levels)[i], level) || level < 1) {
            error = where + ": \"ratingPromptLevels\" entry " + std::to_string(i) + " must be a level from 1 up";
            return std::nullopt;
        }
        tuning.ratingPromptLevels.push_back(level);
    }
    // This runs after the required entries are read, so a misspelled "lossCoins" is reported as
    // that entry being wrong, and only extra names get this far.
    for (const auto& [key, value] : document->items()) {
        if (key != "lossCoins" && key != "lossExperience" && key != "ratingPromptLevels") {
            error = where + ": unknown entry \"" + key + "\"";
            return std::nullopt;
        }
    }
    return tuning;
}

std::optional<ProgressionTuning> ProgressionTuning::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = engine::Assets::DisplayPath(file) + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), engine::Assets::DisplayPath(file), error);
}

const ProgressionTuning& ProgressionTuning::Current() {
    static std::filesystem::path readFrom;
    static std::optional<ProgressionTuning> current;
    const std::filesystem::path file = engine::Assets::PathOf(kName);
    // The path is the cache key: a new content folder causes a fresh read, but edits to the same
    // file go unnoticed. The returned reference points at the shared static, so its numbers change
    // when another folder is read.
    if (current && readFrom == file) return *current;
    readFrom = file;
    std::string error;
    current = Read(file, error);
    if (!current) {
        engine::Log::Error("progression tuning: " + error + "; the built-in numbers stand in");
        // The fallback is cached like a good file, so the error is logged once per path and not on
        // every call.
        current = ProgressionTuning{};
    }
    return *current;
}

void ProgressionTuning::RegisterContentCheck() {
    engine::AssetValidators::Register(std::string(kName) + ".json",
                                      [](const std::filesystem::path& file, std::vector<std::string>& errors) {
                                          std::string error;
                                          // Only the error matters here; the parsed numbers are
                                          // dropped and Current's cache stays untouched.
                                          if (!ProgressionTuning::Read(file, error)) errors.push_back(error);
                                      });
}

}  // namespace Tumblekin
