#pragma once

#include "state/EnumNames.h"

#include <optional>
#include <string_view>

namespace Tumblekin {

// The kind of a shop card. Its name starts the card's store key ("Weapons_Sword"), so the
// spelling here is part of the saved game.
enum class CustomizationIdentifier : int {
    Skins = 0,
    Weapons = 1,
    Color = 2,
    Player = 3,
};

inline constexpr EnumNames<CustomizationIdentifier, 4> CustomizationIdentifierNames{{{
    {CustomizationIdentifier::Skins, "Skins"},
    {CustomizationIdentifier::Weapons, "Weapons"},
    {CustomizationIdentifier::Color, "Color"},
    {CustomizationIdentifier::Player, "Player"},
}}};

constexpr std::string_view ToString(CustomizationIdentifier kind) { return CustomizationIdentifierNames.NameOf(kind); }
constexpr std::optional<CustomizationIdentifier> CustomizationIdentifierFromString(std::string_view name) {
    return CustomizationIdentifierNames.ValueOf(name);
}

}  // namespace Tumblekin
