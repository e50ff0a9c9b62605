#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// One stored value. The type is part of the value: an int written is an int read,
// so a saved game never changes meaning between runs.
using SettingsValue = std::variant<int32_t, float, std::string>;

// Every stored key with its value; std::less<> lets lookups take a string_view.
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

// The writes made since the last flush. A key mapped to nullopt was deleted.
struct SettingsChanges {
    bool deleteAllFirst = false;
    std::map<std::string, std::optional<SettingsValue>, std::less<>> keys;

    bool Empty() const { return !deleteAllFirst && keys.empty(); }
};

}  // namespace engine
