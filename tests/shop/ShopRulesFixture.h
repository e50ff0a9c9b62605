/*
 * Builds a bare buy menu in code and gives tests the means to fill it, open it, click cards and
 * let time pass. SetUp starts a fresh game and makes the menu. A test then adds cards with Weapon,
 * Skin, Colour or Character, which hang each card under its tab and enter it in the menu's list,
 * and calls OpenShop to have them take up their state. The advert callbacks and the time scale are
 * global, so they are put back both before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "services/PluginCallBacksManager.h"
#include "shop/CustomBuyMenu.h"
#include "shop/CustomColorCustomization.h"
#include "shop/CustomPlayerCustomization.h"
#include "shop/CustomSkinCustomization.h"
#include "shop/CustomWeaponCustomization.h"
#include "shop/novideoAvaiable.h"
#include "state/CustomConstants.h"
#include "support/FreshGame.h"

namespace Tumblekin {

// A buy menu built in code, with just the cards a test asks for, so each rule shows on a handful
// of cards. No game manager: the cards find the menu above them.
class ShopRules : public ::testing::Test {
protected:
    void SetUp() override {
        FreshGame::Start(3);
        // The callbacks are static: a reward left pending by one test could be answered in the
        // next and make its RewardTheAdvert succeed wrongly.
        PluginCallBacksManager::ClearForTests();
        engine::Time::SetTimeScale(1.0f);
        engine::Assets::SetRoot(TUMBLEKIN_ASSETS_DIR);
        BuildMenu();
    }
    void TearDown() override {
        FreshGame::End();
        PluginCallBacksManager::ClearForTests();
        // A test may leave the game paused at scale 0, which would otherwise carry over to
        // fixtures that don't set the scale.
        engine::Time::SetTimeScale(1.0f);
    }

    void BuildMenu() {
        // Also called in the middle of a test after Runtime::Reset. It overwrites root and menu,
        // and pointers to earlier cards must not be used after that.
        root = engine::CreateGameObject("BuyMenu");
        menu = root->AddComponent<CustomBuyMenu>();
        menu->weaponMenu = Child(*root, "WeaponMenu");
        menu->skinsMenu = Child(*root, "SkinsMenu");
        menu->PlayerSelection = Child(*root, "PlayerSelection");
        // Leaves the weapon tab as the one that is open.
        menu->skinsMenu->SetActive(false);
        menu->PlayerSelection->SetActive(false);
        engine::GameObject* cashButton = Child(*root, "CashReward");
        menu->cashRewardBtn = cashButton->AddComponent<engine::Button>();
    }

    static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* child = engine::CreateGameObject(name);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }

    // A card object named `name` with its button, price badges and mark.
    template <class Card> Card* MakeCard(engine::GameObject& tab, const std::string& name, Currency currency, int cost) {
        // Works for any card type with these fields. The object's name matters: the card's number
        // and its store key are derived from it.
        engine::GameObject* object = Child(tab, name);
        object->AddComponent<engine::Button>();
        Card* card = object->AddComponent<Card>();
        card->currencyType = currency;
        card->cost = cost;
        engine::GameObject* coins = Child(*object, "CoinsIcon");
        card->coinsIcon = coins;
        // The price is a child of its icon, so switching the icon off hides both. The advert badge
        // below is built the same way.
        card->coinsTxt = Child(*coins, "Price")->AddComponent<engine::UIText>();
        engine::GameObject* ads = Child(*object, "AdsIcon");
        card->AdsIcon = ads;
        card->AdsRemainingTxt = Child(*ads, "Progress")->AddComponent<engine::UIText>();
        card->selected = Child(*object, "Selected");
        // Starts unmarked, so a mark seen later was set by the shop.
        card->selected->SetActive(false);
        return card;
    }

    CustomWeaponCustomization* Weapon(const std::string& name, Currency currency = Currency::Coins, int cost = 100) {
        auto* card = MakeCard<CustomWeaponCustomization>(*menu->weaponMenu, name, currency, cost);
        menu->weapons.push_back(card);
        // The random card is both an ordinary entry of the list and known to the menu by its own
        // field. Skin and Colour treat their special cards alike; Character has none.
        if (name == CustomWeaponCustomization::kRandomCardName) menu->randomWeapon = card;
        return card;
    }
    CustomSkinCustomization* Skin(const std::string& name, Currency currency = Currency::Coins, int cost = 100) {
        auto* card = MakeCard<CustomSkinCustomization>(*menu->skinsMenu, name, currency, cost);
        menu->skins.push_back(card);
        if (name == CustomSkinCustomization::kNoneCardName) menu->noneSkin = card;
        return card;
    }
    CustomColorCustomization* Colour(const std::string& name, engine::Color color, Currency currency = Currency::Coins,
                                     int cost = 100) {
        auto* card = MakeCard<CustomColorCustomization>(*menu->PlayerSelection, name, currency, cost);
        card->color = color;
        menu->colors.push_back(card);
        if (name == CustomColorCustomization::kRandomCardName) menu->randomColor = card;
        return card;
    }
    CustomPlayerCustomization* Character(const std::string& name, Currency currency = Currency::Coins, int cost = 100) {
        auto* card = MakeCard<CustomPlayerCustomization>(*menu->PlayerSelection, name, currency, cost);
        menu->customPlayer.push_back(card);
        return card;
    }

    // Opening the shop: the menu object is shown and every card rebuilds.
    void OpenShop() {
        root->SetActive(true);
        menu->UpdateCustomizationCards();
    }

    static void Frames(int n) {
        // Fixed steps of 1/60 s, so 30 frames are half a second whatever the speed of the machine.
        for (int i = 0; i < n; ++i) engine::Runtime::Get().Frame(1.0 / 60.0);
    }
    static void Seconds(double seconds) { engine::Runtime::Get().RunFor(seconds); }

    static bool Marked(const CustomizationCard* card) { return card->selected->activeSelf(); }
    template <class Card> static int MarkedCount(const std::vector<engine::Handle<Card>>& cards) {
        int count = 0;
        // Expects live handles, and cards whose mark has been set.
        for (const auto& card : cards) count += Marked(card.Get()) ? 1 : 0;
        return count;
    }
    // Goes straight to the button without a pointer, so cards on a tab that is not open can be
    // clicked too.
    static void Click(CustomizationCard* card) { card->button()->Click(); }
    static void RewardTheAdvert() {
        // A failed ASSERT returns from this helper, so an empty callback is not called, but the
        // test that called it runs on with the failure recorded.
        ASSERT_TRUE(PluginCallBacksManager::OnRewardRecieved) << "no rewarded request is pending";
        PluginCallBacksManager::OnRewardRecieved();
    }
    static int NoticesShown() {
        // Counts notices that still exist, inactive or faded ones included.
        return static_cast<int>(engine::Runtime::Get().FindObjectsOfType<novideoAvaiable>(true).size());
    }

    // Both point to objects held by the runtime; the fixture does not delete them.
    engine::GameObject* root = nullptr;
    CustomBuyMenu* menu = nullptr;
};

}  // namespace Tumblekin
