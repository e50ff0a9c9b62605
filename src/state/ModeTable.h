#pragma once

#include "state/Constants.h"
#include "state/GameProgress.h"
#include "state/StoreKeys.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tumblekin {

// How a mode's arena is built: fighters against the player (the ladder and the brawls), one boss,
// or a survival map that keeps sending opponents. The menu is no match at all.
enum class ModeKind { Versus, Boss, Survival, Menu };

// Everything that sets one game mode apart, in one row; the menu's buttons stay with the menu.
struct ModeRow {
    // The mode this row describes; rows stand in the order of the mode values.
    Constants mode;
    // How the mode's arena is built.
    ModeKind kind;
    int32_t enemies;      // computer fighters the arena spawns; a boss or a survival map brings its own
    int32_t survivalMap;  // which survival set-up the arena builds (0 survival, 1 squid game, 2 sprunki)
    StoredInt GameProgress::*levelCounter;  // the mode's own level or run counter; none for the menu
    std::string_view unlockedKey;           // flag that the menu announced the unlock; empty: always open
    bool bossEveryFifthLevel;               // the duel ladder: every fifth level is a boss level
    std::optional<int32_t> unlockLevel;     // player level from which the mode can be played
    std::optional<int32_t> xpGained;        // experience of a win, or of one survival kill
    std::optional<int32_t> cashGained;      // coins of a win, or of one survival kill
};

// In the order of the Constants values, so a mode finds its row by its value.
inline constexpr std::array<ModeRow, AllConstants.size()> kModeRows{{
    {Constants::Sprunki, ModeKind::Survival, 0, 2, &GameProgress::levelCountSurvivalSprunki,
     StoreKeys::UnlockedSprunkiPlayerMode, false, 9, 1, 5},
    {Constants::SquidGame, ModeKind::Survival, 0, 1, &GameProgress::levelCountSurvivalSquidGame,
     StoreKeys::UnlockedSquidPlayerMode, false, 8, 1, 5},
    {Constants::BossMode, ModeKind::Boss, 0, 0, &GameProgress::levelCountBoss, StoreKeys::UnlockedBossPlayerMode, false,
     7, 15, 100},
    {Constants::SurvivalMode, ModeKind::Survival, 0, 0, &GameProgress::levelCountSurvival,
     StoreKeys::UnlockedSurvivalPlayerMode, false, 6, 1, 5},
    {Constants::ThreePlayerMode, ModeKind::Versus, 2, 0, &GameProgress::levelCount3P, StoreKeys::Unlocked3PlayerMode,
     false, 3, 9, 50},
    {Constants::FourPlayerMode, ModeKind::Versus, 3, 0, &GameProgress::levelCount4P, StoreKeys::Unlocked4PlayerMode,
     false, 5, 13, 75},
    {Constants::TwoPlayerMode, ModeKind::Versus, 1, 0, &GameProgress::levelCount2P, {}, true, std::nullopt, 7, 25},
    {Constants::MainMenu, ModeKind::Menu, 0, 0, nullptr, {}, false, std::nullopt, 7, std::nullopt},
}};

// A read-only table with one value per game mode, where some modes have no entry
// (TwoPlayerMode has no unlock level; MainMenu earns nothing). Built at compile time,
// so it is ready before any other code of the process runs.
class ModeTable {
public:
    struct Entry {
        // The mode the value belongs to.
        Constants mode;
        // The mode's value in this table.
        int32_t value;
    };

    constexpr ModeTable(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) values_[Index(entry.mode)] = entry.value;
    }
    // One column of the mode rows.
    constexpr explicit ModeTable(std::optional<int32_t> ModeRow::*column) {
        for (const ModeRow& row : kModeRows) values_[Index(row.mode)] = row.*column;
    }

    // The row of a mode; every Constants value has one.
    static constexpr const ModeRow& Row(Constants mode) { return kModeRows[Index(mode)]; }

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

// The rows are found by the mode's value: a row out of place would pay or start the wrong mode.
constexpr bool RowsFollowTheModeValues() {
    for (std::size_t i = 0; i < kModeRows.size(); ++i)
        if (static_cast<std::size_t>(kModeRows[i].mode) != i) return false;
    return true;
}
static_assert(RowsFollowTheModeValues(), "kModeRows must list the modes in the order of their values");

}  // namespace Tumblekin
