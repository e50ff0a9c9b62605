#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace Tumblekin {

class CustomWeaponCustomization;
class CustomSkinCustomization;
class CustomColorCustomization;
class CustomPlayerCustomization;
class CustomizationCard;

// The shop screen reached from the main menu: three tabs of unlock cards (weapons, skins, and the
// player tab with characters and colours), the live preview of the player's fighter, and three
// offers of its own: a random weapon for coins, a random unlock for a watched advert, and coins
// for a watched advert. The game manager holds it as `customBuyMenu`; the cards reach their
// sibling lists through it.
class CustomBuyMenu : public engine::Component {
public:
    // Price of the random weapon offer. Units: coins.
    static constexpr int kRandomWeaponPrice = 500;
    // Coins paid for a watched advert. Units: coins.
    static constexpr int kAdvertCashReward = 100;
    static constexpr float kReenableDelay = 2.0f;  // game seconds after an advert request

    const char* TypeName() const override { return "CustomBuyMenu"; }

    // Weapons tab.
    // The weapons tab's panel.
    engine::Handle<engine::GameObject> weaponMenu;
    // The weapons tab's heading image.
    engine::Handle<engine::UIImage> weaponHeading;
    // The weapons tab's heading label.
    engine::Handle<engine::UIText> weaponHeadingText;
    // The "Random" weapon card (also an entry of weapons).
    engine::Handle<CustomWeaponCustomization> randomWeapon;
    // Every weapon card, "Random" included.
    std::vector<engine::Handle<CustomWeaponCustomization>> weapons;
    // Skins tab.
    // The skins tab's panel.
    engine::Handle<engine::GameObject> skinsMenu;
    // The skins tab's heading image.
    engine::Handle<engine::UIImage> skinHeading;
    // The skins tab's heading label.
    engine::Handle<engine::UIText> skinHeadingText;
    // The "None" skin card (also an entry of skins).
    engine::Handle<CustomSkinCustomization> noneSkin;
    // Every skin card, "None" included.
    std::vector<engine::Handle<CustomSkinCustomization>> skins;
    // Player tab: characters and colours.
    // The player tab's panel (characters and colours).
    engine::Handle<engine::GameObject> PlayerSelection;
    // The player tab's heading image.
    engine::Handle<engine::UIImage> PlayerHeading;
    // The player tab's heading label.
    engine::Handle<engine::UIText> PlayerHeadingText;
    // Every character card.
    std::vector<engine::Handle<CustomPlayerCustomization>> customPlayer;
    engine::Handle<CustomColorCustomization> randomColor;  // entry 0 of `colors`
    // Every colour card; entry i (from 1) is the card named i.
    std::vector<engine::Handle<CustomColorCustomization>> colors;

    engine::Color headingTextColor{0.62f, 0.67f, 0.86f, 1.0f};  // labels of the tabs not shown
    // The looks of the shown tab's heading and of the others: the headings copy their shape,
    // colour and outline.
    engine::Handle<engine::UIImage> headingSelectedSprite;
    // Look of the headings of the tabs not shown.
    engine::Handle<engine::UIImage> headingNormalSprite;

    // The button that offers coins for a watched advert.
    engine::Handle<engine::Button> cashRewardBtn;
    // Shown by the player's fighter in the menus while the random weapon is chosen.
    engine::Handle<engine::GameObject> RandomDice;

    // The hidden developer panel: two invisible controls add their step to `testingCount`; the
    // panel opens when the count reaches the target exactly, and a count past it starts over.
    std::vector<engine::Handle<engine::GameObject>> testingMenu;
    // Progress of the hidden tap sequence (see above).
    int testingCount = 0;
    // What one of the two hidden controls adds to testingCount.
    int testingStep1 = 1;
    // What the other hidden control adds to testingCount.
    int testingStep2 = 5;
    // The count that opens the developer panel.
    int testingTarget = 17;

    void OnEnable() override;
    void OnDisable() override;

    // The game manager calls this each time the shop opens: every card rebuilds from the store.
    void UpdateCustomizationCards();

    void OpenWeaponsMenu();
    void OpenSkinsMenu();
    void OpenColorsMenu();
    void OpenMenu(engine::GameObject* panel, engine::UIImage* heading, engine::UIText* headingText);
    void OnCloseBuyMenu();

    void UnlockRandomWeaponCash();
    void UnlockRandomWeaponAds();
    void UnlockRandomWeapon();
    void UnlockRandomSkin();
    void UnlockRandomColor();
    bool IsPaidWeaponAvailable() const;
    bool IsPaidSkinAvailable() const;
    bool IsPaidColorAvailable() const;

    void OnClickWatchAdCashReward();
    void GetCash();
    void EnableCashRewardBtn();
    void EnableButtons();

    void OnClickTesting1();
    void OnClickTesting2();
    void OnClickTestingAddCoins();
    void OnClickCloseTesting();

    // The player's fighter shows the dice while the random weapon is chosen; restarting it
    // replays its pop.
    void RestartRandomDice();
    void HideRandomDice();

    // The store keeps which colour card is chosen, the cards keep the colours: at start the
    // player's fighter gets the chosen card's colour back ("Random" draws one, as its click does).
    void RestoreChosenColor() const;

private:
    template <class Card> static std::vector<CustomizationCard*> Eligible(const std::vector<engine::Handle<Card>>& list);
    template <class Card> void UnlockOneOf(const std::vector<engine::Handle<Card>>& list);
    // A random unlock may land on a card scrolled out of sight or on a tab left meanwhile: the
    // shop turns to that tab and scrolls its list so the player sees what was won.
    void BringIntoView(const CustomizationCard& card);
    void ShowTab(engine::GameObject* panel, engine::UIImage* heading, engine::UIText* headingText);
    // Runs `action` later only while this menu still exists.
    std::function<void()> Guarded(void (CustomBuyMenu::*action)());
    void AddTestingStep(int step);
    void ChangeCash(int amount);
};

}  // namespace Tumblekin
