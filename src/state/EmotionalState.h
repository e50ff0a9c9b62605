/*
 * Pairs each face with its exact text in one table, which serves both directions of lookup.
 */
#pragma once

#include "state/EnumNames.h"

#include <optional>
#include <string_view>

namespace Tumblekin {

// A fighter's face.
enum class EmotionalState : int {
    Neutral = 0,
    Win = 1,
    Lose = 2,
    LowHealth = 3,
    Damage = 4,
};

// A face without a row here would get an empty name, so a new one needs a row and a larger count.
inline constexpr EnumNames<EmotionalState, 5> EmotionalStateNames{{{
    {EmotionalState::Neutral, "Neutral"},
    {EmotionalState::Win, "Win"},
    {EmotionalState::Lose, "Lose"},
    {EmotionalState::LowHealth, "LowHealth"},
    {EmotionalState::Damage, "Damage"},
}}};

constexpr std::string_view ToString(EmotionalState state) { return EmotionalStateNames.NameOf(state); }
constexpr std::optional<EmotionalState> EmotionalStateFromString(std::string_view name) {
    return EmotionalStateNames.ValueOf(name);
}

}  // namespace Tumblekin
