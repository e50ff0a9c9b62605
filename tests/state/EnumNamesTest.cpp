/*
 * Pins the names and numbers of the state enumerations and the spelling of the store keys.
 * Existing saves are found by these exact keys, so a changed spelling would leave the player's
 * stored values unread.
 */
#include "state/Constants.h"
#include "state/Currency.h"
#include "state/CustomizationIdentifier.h"
#include "state/EmotionalState.h"
#include "state/StoreKeys.h"

#include <gtest/gtest.h>

namespace Tumblekin {
namespace {

TEST(Constants, ModeNamesRoundTripAndKeepTheirNumbers) {
    int expectedNumber = 0;
    for (Constants mode : AllConstants) {
        // AllConstants has to list the modes in numeric order, from 0 and without gaps.
        EXPECT_EQ(static_cast<int>(mode), expectedNumber++);
        EXPECT_EQ(ConstantsFromString(ToString(mode)), mode);
    }
    EXPECT_EQ(ConstantsFromString("TwoPlayerMode"), Constants::TwoPlayerMode);
    // Parsing is exact: other letter case, empty text and a mode's number in digits all give
    // nullopt.
    EXPECT_EQ(ConstantsFromString("twoplayermode"), std::nullopt);
    EXPECT_EQ(ConstantsFromString(""), std::nullopt);
    EXPECT_EQ(ConstantsFromString("6"), std::nullopt);
}

TEST(EnumNames, OtherEnumerationsParseTheirNames) {
    EXPECT_EQ(CurrencyFromString("Ads"), Currency::Ads);
    EXPECT_EQ(ToString(Currency::Coins), "Coins");
    EXPECT_EQ(CustomizationIdentifierFromString("Color"), CustomizationIdentifier::Color);
    EXPECT_EQ(EmotionalStateFromString("LowHealth"), EmotionalState::LowHealth);
    EXPECT_EQ(static_cast<int>(EmotionalState::Damage), 4);
    EXPECT_EQ(EmotionalStateFromString("Happy"), std::nullopt);
}

TEST(StoreKeys, DerivedKeysAreSpelledAsTheSavedGameHasThem) {
    EXPECT_EQ(StoreKeys::ShopCardKey(CustomizationIdentifier::Weapons, "Hammer"), "Weapons_Hammer");
    EXPECT_EQ(StoreKeys::ShopCardKey(CustomizationIdentifier::Player, "Ninja"), "Player_Ninja");
    EXPECT_EQ(StoreKeys::tROASKey("Interstitial"), "tROASInterstitial");
    // Spelled as bytes so that the expected key does not depend on the encoding the compiler
    // assumes for this source.
    EXPECT_EQ(StoreKeys::Cash, "\xe9\x92\xb1");  // the UTF-8 bytes of 钱
}

}  // namespace
}  // namespace Tumblekin
