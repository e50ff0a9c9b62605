#pragma once

#include "state/EnumNames.h"

#include <optional>
#include <string_view>

namespace Tumblekin {

// The game mode. The numbers are fixed: the per-mode tables and saved counters depend on them.
enum class Constants : int {
    Sprunki = 0,
    SquidGame = 1,
    BossMode = 2,
    SurvivalMode = 3,
    ThreePlayerMode = 4,
    FourPlayerMode = 5,
    TwoPlayerMode = 6,
    MainMenu = 7,  // no match running
};

inline constexpr EnumNames<Constants, 8> ConstantsNames{{{
    {Constants::Sprunki, "Sprunki"},
    {Constants::SquidGame, "SquidGame"},
    {Constants::BossMode, "BossMode"},
    {Constants::SurvivalMode, "SurvivalMode"},
    {Constants::ThreePlayerMode, "ThreePlayerMode"},
    {Constants::FourPlayerMode, "FourPlayerMode"},
    {Constants::TwoPlayerMode, "TwoPlayerMode"},
    {Constants::MainMenu, "MainMenu"},
}}};

inline constexpr auto AllConstants = ConstantsNames.Values();

constexpr std::string_view ToString(Constants mode) { return ConstantsNames.NameOf(mode); }
// "TwoPlayerMode" -> TwoPlayerMode; nullopt for a name that is no mode.
constexpr std::optional<Constants> ConstantsFromString(std::string_view name) { return ConstantsNames.ValueOf(name); }

}  // namespace Tumblekin
