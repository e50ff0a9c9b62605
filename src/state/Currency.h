/*
 * Pairs the payment kinds with their names in one table, which serves both directions of the text
 * conversion.
 */
#pragma once

#include "state/EnumNames.h"

#include <optional>
#include <string_view>

namespace Tumblekin {

// How a shop card is paid for.
enum class Currency : int {
    // RegisterCustomizationCard repeats these numbers for the content files; change both together.
    Free = 0,
    Coins = 1,
    Ads = 2,
};

inline constexpr EnumNames<Currency, 3> CurrencyNames{{{
    {Currency::Free, "Free"},
    {Currency::Coins, "Coins"},
    {Currency::Ads, "Ads"},
}}};

constexpr std::string_view ToString(Currency currency) { return CurrencyNames.NameOf(currency); }
constexpr std::optional<Currency> CurrencyFromString(std::string_view name) { return CurrencyNames.ValueOf(name); }

}  // namespace Tumblekin
