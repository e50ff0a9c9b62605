#pragma once

#include "state/Constants.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

namespace Tumblekin {

// A read-only table with one value per game mode, where some modes have no entry
// (TwoPlayerMode has no unlock level; MainMenu earns nothing). Built at compile time,
// so it is ready before any other code of the process runs.
class ModeTable {
public:
    struct Entry {
        Constants mode;
        int32_t value;
    };

    constexpr ModeTable(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) values_[Index(entry.mode)] = entry.value;
    }

    constexpr bool Contains(Constants mode) const { return values_[Index(mode)].has_value(); }

    // A mode without an entry is a programming error, never a game situation: it throws.
    int32_t At(Constants mode) const {
        const std::optional<int32_t>& value = values_[Index(mode)];
        if (!value) throw std::out_of_range("no table entry for mode " + std::string(ToString(mode)));
        return *value;
    }
    int32_t operator[](Constants mode) const { return At(mode); }

    constexpr std::size_t Size() const {
        std::size_t count = 0;
        for (const auto& value : values_) count += value ? 1 : 0;
        return count;
    }

private:
    static constexpr std::size_t Index(Constants mode) { return static_cast<std::size_t>(mode); }

    std::array<std::optional<int32_t>, AllConstants.size()> values_{};
};

}  // namespace Tumblekin
