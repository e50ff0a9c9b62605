/*
 * Checks the rules of the shop cards on small menus built by the ShopRules fixture: cards are
 * clicked and the outcome is read from the live CustomConstants values, from Prefs and from the
 * card's own widgets. A test creates cards, seeds any stored price, calls OpenShop so that the
 * cards take up their state, and then clicks. Advert cards need one step more, since a click only
 * leaves a reward callback pending and RewardTheAdvert answers it. Prefs reads pass -1 as the
 * default, so a missing key can't pass for a stored 0, which is a meaningful value here.
 */
#include "engine/storage/Prefs.h"
#include "shop/ShopRulesFixture.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

using C = CustomConstants;
using engine::Prefs;

// ------------------------------------------------------------------ buying with coins

struct PurchaseCase {
    // Becomes the suffix of the generated test name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    int cash;
    int cost;
    bool unlocks;
};

class BuyingWithCoins : public ShopRules, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(BuyingWithCoins, ChargesOnlyWhenTheCoinsSuffice) {
    const PurchaseCase& c = GetParam();
    // Weapon 1 is the start selection; the refused cases check that it is still the one selected.
    Weapon("1", Currency::Free, 0);
    CustomWeaponCustomization* card = Weapon("7", Currency::Coins, c.cost);
    C::cash.SetInMemory(c.cash);  // not saved: a refused purchase must save nothing either
    OpenShop();
    Click(card);
    Frames(1);
    if (c.unlocks) {
        EXPECT_EQ(C::cash, c.cash - c.cost);
        EXPECT_EQ(Prefs::GetInt(StoreKeys::Cash, -1), c.cash - c.cost);
        // Ownership is recorded as a stored price of 0. In the "Plenty" case 900 - 300 leaves 600
        // coins, and the card's key goes from absent to 0.
        EXPECT_EQ(Prefs::GetInt("Weapons_7", -1), 0);
        EXPECT_EQ(C::weaponB, 7) << "an unlocked card is selected at once";
        EXPECT_EQ(Prefs::GetInt(StoreKeys::WeaponPlayer, -1), 7);
        EXPECT_FALSE(card->coinsIcon->activeSelf());
        EXPECT_TRUE(Marked(card));
        EXPECT_EQ(NoticesShown(), 0);
    } else {
        EXPECT_EQ(C::cash, c.cash);
        EXPECT_FALSE(Prefs::HasKey(StoreKeys::Cash));
        EXPECT_FALSE(Prefs::HasKey("Weapons_7"));
        EXPECT_EQ(C::weaponB, 1);
        EXPECT_TRUE(card->coinsIcon->activeSelf());
        EXPECT_EQ(NoticesShown(), 1) << "the \"NotEnoughCoins\" notice";
    }
}

// "Exactly" and "OneShort" pin the boundary: 300 coins against a cost of 300 buy the card and
// leave 0, while 299 are refused.
INSTANTIATE_TEST_SUITE_P(Cases, BuyingWithCoins,
                         ::testing::Values(PurchaseCase{"Plenty", 900, 300, true},
                                           PurchaseCase{"Exactly", 300, 300, true},
                                           PurchaseCase{"OneShort", 299, 300, false},
                                           PurchaseCase{"Broke", 0, 300, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ prices under their keys

TEST_F(ShopRules, EachKindStoresItsPriceUnderItsOwnKey) {
    auto* weapon = Weapon("7");
    auto* skin = Skin("3");
    auto* colour = Colour("5", engine::Color::White());
    auto* character = Character("2");
    // A saved game finds its prices by these strings, so a changed prefix would make bought cards
    // look locked again. Distinct prefixes also keep weapon 3 and skin 3 from sharing one price.
    EXPECT_EQ(weapon->StoreKey(), "Weapons_7");
    EXPECT_EQ(skin->StoreKey(), "Skins_3");
    EXPECT_EQ(colour->StoreKey(), "Color_5");
    EXPECT_EQ(character->StoreKey(), "Player_2");
}

TEST_F(ShopRules, AStoredPriceReplacesTheScenePriceAndAnUnlockSurvivesARestart) {
    Prefs::SetInt("Weapons_7", 120);
    CustomWeaponCustomization* card = Weapon("7", Currency::Coins, 300);
    OpenShop();
    EXPECT_EQ(card->cost, 120);
    EXPECT_EQ(card->coinsTxt->text, "120");

    // Just enough for the stored price: the purchase would be refused if the scene's 300 were
    // charged.
    C::cash = 120;
    Click(card);
    ASSERT_EQ(Prefs::GetInt("Weapons_7", -1), 0);

    // A new run: the scene prices are back in memory, the store decides.
    engine::Runtime::Reset();
    // The constants are static, so they are put back separately from the runtime. Prefs is left
    // alone and carries the 0 written by the purchase. `card` belongs to the old run and is not
    // used past this point.
    C::ResetToStartValues();
    BuildMenu();
    CustomWeaponCustomization* again = Weapon("7", Currency::Coins, 300);
    OpenShop();
    EXPECT_EQ(again->cost, 0);
    EXPECT_FALSE(again->coinsIcon->activeSelf());
    C::cash = 0;
    Click(again);
    EXPECT_EQ(C::weaponB, 7) << "an owned card selects without asking for coins";
    EXPECT_EQ(NoticesShown(), 0);
}

TEST_F(ShopRules, ACardNamedWithoutItsNumberIsReported) {
    Weapon("Sword");
    // The capture must exist before OpenShop, which is where the name is reported. Matching just
    // the object path leaves the wording of the message free.
    engine::LogCapture log;
    OpenShop();
    EXPECT_TRUE(log.Contains("BuyMenu/WeaponMenu/Sword"));
}

TEST_F(ShopRules, OpeningTheShopTwiceLeavesOneClickActionPerCard) {
    auto* paid = Weapon("7");
    auto* random = Weapon("Random", Currency::Free, 0);
    OpenShop();
    // A second opening must replace the click action, not add to it: with two actions on a button,
    // one click would be handled twice. The random card is checked too because the menu holds it
    // both in its list and in a field of its own.
    OpenShop();
    EXPECT_EQ(paid->button()->listenerCount(), 1);
    EXPECT_EQ(random->button()->listenerCount(), 1);
}

// ------------------------------------------------------------------ paying with adverts

TEST_F(ShopRules, AnAdvertCardCountsDownOneWatchedAdvertAtATime) {
    CustomSkinCustomization* card = Skin("4", Currency::Ads, 3);
    OpenShop();
    // The label reads watched/total. With a total of 3 and 3 still to watch, 3 - 3 = 0 are done.
    EXPECT_EQ(card->AdsRemainingTxt->text, "0/3");

    Click(card);
    EXPECT_FALSE(card->button()->interactable) << "locked while the advert is pending";
    RewardTheAdvert();
    EXPECT_EQ(card->AdsRemainingTxt->text, "1/3");
    // The store keeps what is left to watch, not what was watched: 3 - 1 = 2.
    EXPECT_EQ(Prefs::GetInt("Skins_4", -1), 2);
    EXPECT_TRUE(card->button()->interactable);
    EXPECT_EQ(C::AccesorieB, 0);

    // Reopening in the same run counts from the price the card held then.
    OpenShop();
    // The total is now the remaining 2, so the label starts over at 0/2 instead of going on from
    // 1/3.
    EXPECT_EQ(card->AdsRemainingTxt->text, "0/2");

    // Two more rewards bring 2 down to 0, and the last one unlocks and selects the skin, as a coin
    // purchase does.
    Click(card);
    RewardTheAdvert();
    Click(card);
    RewardTheAdvert();
    EXPECT_EQ(Prefs::GetInt("Skins_4", -1), 0);
    EXPECT_EQ(C::AccesorieB, 4);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::SkinPlayer, -1), 4);
    EXPECT_TRUE(Marked(card));
    EXPECT_FALSE(card->AdsIcon->activeSelf());
}

TEST_F(ShopRules, AfterARestartTheAdvertLabelShowsTheScenePriceAsTotal) {
    Prefs::SetInt("Skins_4", 2);
    CustomSkinCustomization* card = Skin("4", Currency::Ads, 3);
    OpenShop();
    // The card is new here, so its total is the scene's 3, and the stored 2 left to watch gives 3
    // - 2 = 1 watched.
    EXPECT_EQ(card->AdsRemainingTxt->text, "1/3");
}

TEST_F(ShopRules, OnlyTheLatestAdvertRequestIsAnswered) {
    CustomWeaponCustomization* first = Weapon("3", Currency::Ads, 2);
    CustomWeaponCustomization* second = Weapon("4", Currency::Ads, 2);
    OpenShop();
    Click(first);
    // The second request takes over the reward callback, so the one reward lowers weapon 4 from 2
    // to 1 and leaves weapon 3 at 2.
    Click(second);
    RewardTheAdvert();
    EXPECT_EQ(first->cost, 2);
    EXPECT_EQ(second->cost, 1);
}

TEST_F(ShopRules, ACancelledOrMissingAdvertGivesTheButtonBackWithoutPaying) {
    CustomWeaponCustomization* card = Weapon("3", Currency::Ads, 2);
    OpenShop();
    Click(card);
    PluginCallBacksManager::OnRewardCancelled();
    EXPECT_TRUE(card->button()->interactable);
    EXPECT_EQ(card->cost, 2);

    // Second case: no answer comes at all, neither reward nor cancel, and just the timer can free
    // the button.
    Click(card);
    EXPECT_FALSE(card->button()->interactable);
    Seconds(CustomBuyMenu::kReenableDelay + 0.1);
    EXPECT_TRUE(card->button()->interactable) << "the button comes back 2 s after the request in any case";
    EXPECT_EQ(card->cost, 2);
}

TEST_F(ShopRules, ARewardThatArrivesAfterTheShopIsGoneDoesNothing) {
    CustomWeaponCustomization* card = Weapon("3", Currency::Ads, 2);
    OpenShop();
    Click(card);
    engine::Destroy(root);
    // The reward callback outlives the card, so it has to cope with its card being gone when the
    // answer comes.
    Frames(1);
    RewardTheAdvert();
    EXPECT_FALSE(Prefs::HasKey("Weapons_3"));
}

// ------------------------------------------------------------------ selection

TEST_F(ShopRules, SelectingAWeaponStoresItAndMovesTheMark) {
    auto* random = Weapon("Random", Currency::Free, 0);
    auto* sword = Weapon("1", Currency::Free, 0);
    // A coin card priced 0 counts as owned, so clicking it selects without a purchase.
    auto* hammer = Weapon("2", Currency::Coins, 0);
    OpenShop();
    EXPECT_TRUE(Marked(sword)) << "weapon 1 is the start selection";
    Click(hammer);
    EXPECT_EQ(C::weaponB, 2);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::WeaponPlayer, -1), 2);
    EXPECT_EQ(MarkedCount(menu->weapons), 1);
    // The "Random" card is saved as number 0; "None" plays the same part among the skins.
    Click(random);
    EXPECT_EQ(C::weaponB, 0);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::WeaponPlayer, -1), 0);
    EXPECT_TRUE(Marked(random));
    EXPECT_EQ(MarkedCount(menu->weapons), 1);
}

TEST_F(ShopRules, TheNoneSkinTakesTheAccessoryOff) {
    auto* none = Skin("None", Currency::Free, 0);
    auto* cap = Skin("1", Currency::Free, 0);
    OpenShop();
    EXPECT_TRUE(Marked(none));
    Click(cap);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::SkinPlayer, -1), 1);
    EXPECT_FALSE(Marked(none));
    Click(none);
    EXPECT_EQ(C::AccesorieB, 0);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::SkinPlayer, -1), 0);
    EXPECT_EQ(MarkedCount(menu->skins), 1);
}

TEST_F(ShopRules, AColourDropsTheCharacterAndACharacterHidesTheColourMarks) {
    Colour("Random", engine::Color::White(), Currency::Free, 0);
    auto* yellow = Colour("1", {1, 1, 0, 1}, Currency::Free, 0);
    auto* red = Colour("2", {1, 0, 0, 1}, Currency::Coins, 0);
    auto* ninja = Character("1", Currency::Coins, 0);
    // A skin other than 0, set with no card behind it, so the stored 5 below can only come from
    // saving the current skin.
    C::AccesorieB = 5;
    OpenShop();
    EXPECT_TRUE(Marked(yellow));

    Click(ninja);
    EXPECT_EQ(C::PlayerSelected, 1);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::PremiumSkinPlayer, -1), 1);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::SkinPlayer, -1), 5) << "the character keeps the current skin";
    EXPECT_EQ(C::playerColorSelected, 1) << "the colour choice is kept";
    EXPECT_EQ(MarkedCount(menu->colors), 0);
    // Reopening works the marks out again from the state. The colour choice is still 1 at this
    // point, so the chosen character has to take precedence over it.
    OpenShop();
    EXPECT_EQ(MarkedCount(menu->colors), 0) << "no colour is marked while a character is chosen";

    Click(red);
    EXPECT_EQ(C::PlayerSelected, 0);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::PremiumSkinPlayer, -1), 0);
    EXPECT_EQ(C::playerColorSelected, 2);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::ColorPlayer, -1), 2);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(C::skinColorPlayer, (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(Marked(ninja));
    EXPECT_EQ(MarkedCount(menu->colors), 1);
    EXPECT_TRUE(Marked(red));
}

TEST_F(ShopRules, TheRandomColourDrawsAnyOtherColourCardLockedOrNot) {
    // A grey that no other card uses, so drawing the random card itself would be noticed.
    const engine::Color noColour{0.5f, 0.5f, 0.5f, 1.0f};
    auto* random = Colour("Random", noColour, Currency::Free, 0);
    Colour("1", {1, 1, 0, 1}, Currency::Free, 0);
    Colour("2", {1, 0, 0, 1}, Currency::Coins, 500);
    Colour("3", {0, 0, 1, 1}, Currency::Ads, 3);
    C::PlayerSelected = 2;
    OpenShop();
    bool drewALockedColour = false;
    // If draws fall evenly on the three other cards, forty in a row on the owned one have a chance
    // of (1/3)^40.
    for (int i = 0; i < 40; ++i) {
        Click(random);
        EXPECT_NE(C::skinColorPlayer, noColour) << "the random card itself is never drawn";
        // Colour 1 is the one owned card in the draw, so a different colour must come from a
        // locked card.
        drewALockedColour |= C::skinColorPlayer != engine::Color{1, 1, 0, 1};
    }
    EXPECT_TRUE(drewALockedColour);
    // The saved choice stays 0 for random; the colour just drawn is found in skinColorPlayer
    // alone.
    EXPECT_EQ(C::playerColorSelected, 0);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::ColorPlayer, -1), 0);
    EXPECT_EQ(C::PlayerSelected, 0);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::PremiumSkinPlayer, -1), 0);
    EXPECT_TRUE(Marked(random));
    EXPECT_EQ(MarkedCount(menu->colors), 1);
}

}  // namespace
}  // namespace Tumblekin
