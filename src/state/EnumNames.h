#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace Tumblekin {

// The names of an enumeration's values, as the command line, the content files and the
// store keys spell them. Name lookups are exact and case-sensitive.
template <typename Enum, std::size_t Count>
struct EnumNames {
    // Each value with its name.
    std::array<std::pair<Enum, std::string_view>, Count> entries;

    constexpr std::string_view NameOf(Enum value) const {
        for (const auto& [entry, name] : entries)
            if (entry == value) return name;
        return {};
    }

    constexpr std::optional<Enum> ValueOf(std::string_view name) const {
        for (const auto& [entry, entryName] : entries)
            if (entryName == name) return entry;
        return std::nullopt;
    }

    constexpr std::array<Enum, Count> Values() const {
        std::array<Enum, Count> values{};
        for (std::size_t i = 0; i < Count; ++i) values[i] = entries[i].first;
        return values;
    }
};

}  // namespace Tumblekin
