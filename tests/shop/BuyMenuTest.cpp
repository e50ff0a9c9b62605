/*
 * Plays the shop menu as a player would: stock cards, open the shop, press its buttons, then
 * compare locks, coins and saved values. Cards and stored ownership have to be in place before
 * OpenShop. Coins live in a static value and in the preferences, and several cases compare both.
 * Advert offers take two steps, the click and then RewardTheAdvert, which lets a case act in
 * between. The unlock buttons differ in how they are paid for and in which kind of card they may
 * give.
 */
#include <set>

#include "engine/storage/Prefs.h"
#include "shop/ShopRulesFixture.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

using C = CustomConstants;
using engine::Prefs;

class BuyMenu : public ShopRules {
protected:
    // Weapons 1 (free), 2 and 3 owned, 4 to 6 locked, and the "Random" card.
    void StockWeapons() {
        Weapon("Random", Currency::Free, 0);
        Weapon("1", Currency::Free, 0);
        // A stored 0 marks a card as owned, whatever its price. Card 1 needs no key because it is
        // free.
        Prefs::SetInt("Weapons_2", 0);
        Weapon("2", Currency::Coins, 300);
        Prefs::SetInt("Weapons_3", 0);
        Weapon("3", Currency::Ads, 2);
        Weapon("4", Currency::Coins, 300);
        Weapon("5", Currency::Ads, 3);
        Weapon("6", Currency::Coins, 900);
    }
    // Returns names by value, so a set taken before an unlock can be compared with one taken after
    // it.
    std::set<std::string> LockedWeapons() const {
        std::set<std::string> locked;
        for (const auto& card : menu->weapons)
            if (card->IsLocked()) locked.insert(card->gameObject().name);
        return locked;
    }
};

TEST_F(BuyMenu, RandomUnlocksPickOnlyLockedCardsThenStop) {
    StockWeapons();
    OpenShop();
    ASSERT_EQ(LockedWeapons(), (std::set<std::string>{"4", "5", "6"}));
    // Three cards are locked, so the rounds leave 2, 1 and 0. Each remaining name must have been
    // locked before, which rules out a round that unlocks one card and locks another.
    for (int round = 3; round > 0; --round) {
        const auto before = LockedWeapons();
        menu->UnlockRandomWeapon();
        const auto after = LockedWeapons();
        ASSERT_EQ(static_cast<int>(after.size()), round - 1);
        for (const std::string& name : after) EXPECT_TRUE(before.count(name)) << "an owned card came back locked";
    }
    EXPECT_FALSE(menu->IsPaidWeaponAvailable());
    const int weaponBefore = C::weaponB;
    menu->UnlockRandomWeapon();
    EXPECT_EQ(C::weaponB, weaponBefore) << "with everything owned nothing is unlocked or selected";
    EXPECT_EQ(MarkedCount(menu->weapons), 1);
}

// Coins, unlocks and notices are checked together, because a refusal must neither charge nor
// unlock.
struct CashUnlockCase {
    const char* name;
    int cash;
    bool allOwned;
    int cashAfter;
    int newlyUnlocked;
    int notices;
};

class RandomWeaponForCoins : public BuyMenu, public ::testing::WithParamInterface<CashUnlockCase> {};

TEST_P(RandomWeaponForCoins, ChargesFiveHundredOnlyForARealUnlock) {
    const CashUnlockCase& c = GetParam();
    StockWeapons();
    // Written after the cards are made but before the shop opens, which is early enough for them
    // to count as owned.
    if (c.allOwned)
        for (const char* key : {"Weapons_4", "Weapons_5", "Weapons_6"}) Prefs::SetInt(key, 0);
    C::cash = c.cash;
    OpenShop();
    // The coin offer is always a weapon, whatever tab is open.
    menu->OpenSkinsMenu();
    const size_t lockedBefore = LockedWeapons().size();
    menu->UnlockRandomWeaponCash();
    EXPECT_EQ(C::cash, c.cashAfter);
    EXPECT_EQ(static_cast<int>(lockedBefore - LockedWeapons().size()), c.newlyUnlocked);
    EXPECT_EQ(NoticesShown(), c.notices);
    // Looked up only after a purchase: the case sets the coins in memory, so without a purchase
    // the store need not hold them.
    if (c.newlyUnlocked) {
        EXPECT_EQ(Prefs::GetInt(StoreKeys::Cash, -1), c.cashAfter);
    }
}

// 500 is just enough and leaves 0; 499 buys nothing and brings one notice. With everything owned,
// 800 coins stay untouched and no notice appears.
INSTANTIATE_TEST_SUITE_P(Cases, RandomWeaponForCoins,
                         ::testing::Values(CashUnlockCase{"Exactly500", 500, false, 0, 1, 0},
                                           CashUnlockCase{"Only499", 499, false, 499, 0, 1},
                                           CashUnlockCase{"EverythingOwned", 800, true, 800, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuyMenu, TheAdvertUnlockFollowsTheTabOpenAtTheClick) {
    Weapon("4", Currency::Coins, 300);
    Skin("2", Currency::Coins, 300);
    Colour("Random", engine::Color::White(), Currency::Free, 0);
    Colour("2", {1, 0, 0, 1}, Currency::Coins, 300);
    Character("1", Currency::Coins, 300);
    OpenShop();

    menu->OpenColorsMenu();
    menu->UnlockRandomWeaponAds();
    menu->OpenWeaponsMenu();  // switching afterwards does not change the prize
    RewardTheAdvert();
    // Index 1 is colour "2", as the "Random" card sits at 0. The weapons have no such card here,
    // so index 0 is weapon "4".
    EXPECT_FALSE(menu->colors[1]->IsLocked());
    EXPECT_TRUE(menu->customPlayer[0]->IsLocked()) << "characters are never a random prize";
    EXPECT_TRUE(menu->weapons[0]->IsLocked());

    menu->OpenSkinsMenu();
    menu->UnlockRandomWeaponAds();
    RewardTheAdvert();
    EXPECT_FALSE(menu->skins[0]->IsLocked());
    EXPECT_EQ(C::cash, 50) << "the advert offer costs no coins";
}

TEST_F(BuyMenu, TabsShowOnePanelAndHighlightItsHeading) {
    OpenShop();
    menu->OpenSkinsMenu();
    EXPECT_FALSE(menu->weaponMenu->activeSelf());
    EXPECT_TRUE(menu->skinsMenu->activeSelf());
    EXPECT_FALSE(menu->PlayerSelection->activeSelf());
    menu->OpenColorsMenu();
    // The character panel belongs to the colours tab: hidden with the skins, shown with the
    // colours.
    EXPECT_TRUE(menu->PlayerSelection->activeSelf());
    EXPECT_FALSE(menu->skinsMenu->activeSelf());
}

TEST_F(BuyMenu, TheCoinRewardPaysAHundredAndGivesTheButtonBack) {
    OpenShop();
    menu->OnClickWatchAdCashReward();
    EXPECT_FALSE(menu->cashRewardBtn->interactable);
    RewardTheAdvert();
    // The player starts with 50 coins, so the reward of 100 makes 150.
    EXPECT_EQ(C::cash, 150);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::Cash, -1), 150);
    EXPECT_TRUE(menu->cashRewardBtn->interactable);

    // This time no reward follows. The button has to come back by the delay alone, and the coins
    // stay at 150.
    menu->OnClickWatchAdCashReward();
    Seconds(CustomBuyMenu::kReenableDelay + 0.1);
    EXPECT_TRUE(menu->cashRewardBtn->interactable) << "back after 2 s at the latest";
    EXPECT_EQ(C::cash, 150);
}

TEST_F(BuyMenu, TheHiddenTapSequenceOpensTheDeveloperPanel) {
    engine::GameObject* panel = Child(*root, "TestingPanel");
    panel->SetActive(false);
    menu->testingMenu.push_back(panel);
    // The first button adds 1 and the second 5, and the panel opens at exactly 7. After the reset
    // the taps count 5, 6 and 7, so the last one opens it.
    menu->testingStep1 = 1;
    menu->testingStep2 = 5;
    menu->testingTarget = 7;
    OpenShop();
    menu->OnClickTesting2();
    menu->OnClickTesting2();  // 10: past the target, the count starts over
    EXPECT_EQ(menu->testingCount, 0);
    menu->OnClickTesting2();
    menu->OnClickTesting1();
    EXPECT_FALSE(panel->activeSelf());
    menu->OnClickTesting1();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(C::isTestingInProgress);

    menu->OnClickTestingAddCoins();
    EXPECT_EQ(C::cash, 150);
    EXPECT_EQ(Prefs::GetInt(StoreKeys::Cash, -1), 150);
    menu->OnClickCloseTesting();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(C::isTestingInProgress);
    // Closing clears the count, so the whole sequence is needed to open the panel again.
    EXPECT_EQ(menu->testingCount, 0);
}

}  // namespace
}  // namespace Tumblekin
