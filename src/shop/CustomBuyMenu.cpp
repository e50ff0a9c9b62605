/*
 * Runs the shop screen: its three tabs, random unlocks, coins for adverts and a hidden testing
 * panel. The tab methods meet in ShowTab, the random unlocks in UnlockOneOf, and each change of
 * coins made here goes through ChangeCash. Advert rewards come back later through callbacks
 * wrapped by Guarded, since the shop may be gone by then. Scene objects and cards are held by
 * handles and checked before use, so an absent one is skipped.
 */
#include "shop/CustomBuyMenu.h"

#include "audio/GlobalAudioPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "match/CustomGameManager.h"
#include "services/PluginCallBacksManager.h"
#include "shop/CustomColorCustomization.h"
#include "shop/CustomPlayerCustomization.h"
#include "shop/CustomSkinCustomization.h"
#include "shop/CustomWeaponCustomization.h"
#include "shop/NoticeSpawner.h"
#include "shop/PlayerPreview.h"
#include "state/CustomConstants.h"
#include "state/SaturatingCounter.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

template <class Card> void RebuildAll(const std::vector<engine::Handle<Card>>& cards) {
    for (const auto& card : cards)
        if (Card* c = card.Get()) c->UpdateSettings();
}

// The object counts as lying within itself, and a null ancestor gives false. BringIntoView relies
// on the latter to use a panel after this test without a null check of its own.
bool IsWithin(const engine::GameObject& object, const engine::GameObject* ancestor) {
    for (const engine::Transform* t = &object.transform(); ancestor && t; t = t->parent())
        if (&t->gameObject() == ancestor) return true;
    return false;
}

// If either image is missing, the heading keeps its current look.
void CopyLook(const engine::UIImage* style, engine::UIImage* heading) {
    if (!style || !heading) return;
    heading->shape = style->shape;
    heading->sprite = style->sprite;
    heading->color = style->color;
    heading->cornerRadius = style->cornerRadius;
    heading->outlineColor = style->outlineColor;
    heading->outlineWidth = style->outlineWidth;
}

}  // namespace

// ------------------------------------------------------------------ opening and closing

void CustomBuyMenu::OnEnable() {
    if (PlayerPreview* preview = PlayerPreview::Current()) preview->ShowPlayer();
}

// The preview fighter belongs to the open shop; whatever closes the shop takes it away.
void CustomBuyMenu::OnDisable() {
    if (PlayerPreview* preview = PlayerPreview::Current()) preview->HidePlayer();
}

void CustomBuyMenu::UpdateCustomizationCards() {
    RebuildAll(weapons);
    RebuildAll(skins);
    RebuildAll(colors);
    RebuildAll(customPlayer);
}

void CustomBuyMenu::OnCloseBuyMenu() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    gameObject().SetActive(false);
    if (PlayerPreview* preview = PlayerPreview::Current()) preview->HidePlayer();
    if (CustomGameManager* manager = CustomGameManager::Existing()) Show(manager->mainMenu, true);
}

// ------------------------------------------------------------------ tabs

void CustomBuyMenu::OpenWeaponsMenu() { OpenMenu(weaponMenu.Get(), weaponHeading.Get(), weaponHeadingText.Get()); }
void CustomBuyMenu::OpenSkinsMenu() { OpenMenu(skinsMenu.Get(), skinHeading.Get(), skinHeadingText.Get()); }
void CustomBuyMenu::OpenColorsMenu() {
    OpenMenu(PlayerSelection.Get(), PlayerHeading.Get(), PlayerHeadingText.Get());
}

void CustomBuyMenu::OpenMenu(engine::GameObject* panel, engine::UIImage* heading, engine::UIText* headingText) {
    GlobalAudioPlayer::PlaySFX("UIClick");
    ShowTab(panel, heading, headingText);
}

// Makes no sound, so BringIntoView can switch tabs without a click; OpenMenu adds the sound for
// real clicks. Exactly the tab equal to panel stays active, so a null panel would hide all three.
void CustomBuyMenu::ShowTab(engine::GameObject* panel, engine::UIImage* heading, engine::UIText* headingText) {
    for (engine::GameObject* tab : {weaponMenu.Get(), skinsMenu.Get(), PlayerSelection.Get()})
        if (tab) tab->SetActive(tab == panel);
    for (engine::UIImage* image : {weaponHeading.Get(), skinHeading.Get(), PlayerHeading.Get()})
        CopyLook(image == heading ? headingSelectedSprite.Get() : headingNormalSprite.Get(), image);
    for (engine::UIText* label : {weaponHeadingText.Get(), skinHeadingText.Get(), PlayerHeadingText.Get()})
        if (label) label->color = label == headingText ? engine::Color::White() : headingTextColor;
}

// ------------------------------------------------------------------ random unlocks

template <class Card>
std::vector<CustomizationCard*> CustomBuyMenu::Eligible(const std::vector<engine::Handle<Card>>& list) {
    std::vector<CustomizationCard*> eligible;
    for (const auto& card : list)
        if (Card* c = card.Get(); c && c->IsEligibleForRandomUnlock()) eligible.push_back(c);
    return eligible;
}

// The list is filtered anew for each draw, so a card that has stopped being eligible cannot win.
// With nothing eligible it does nothing and gives no sign of it, so paying callers must check
// beforehand.
template <class Card> void CustomBuyMenu::UnlockOneOf(const std::vector<engine::Handle<Card>>& list) {
    const std::vector<CustomizationCard*> eligible = Eligible(list);
    if (eligible.empty()) return;
    // Relies on the upper bound being exclusive: three eligible cards need an index from 0 to 2.
    CustomizationCard* won = eligible[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))];
    won->UnlockCard();
    BringIntoView(*won);
}

// Opens the tab that holds the won card, unless it is open already, and then scrolls the card's
// list to it. A card outside all three panels changes no tab but can still be scrolled to.
void CustomBuyMenu::BringIntoView(const CustomizationCard& card) {
    const engine::GameObject& object = card.gameObject();
    if (IsWithin(object, weaponMenu.Get()) && !weaponMenu->activeSelf()) {
        ShowTab(weaponMenu.Get(), weaponHeading.Get(), weaponHeadingText.Get());
    } else if (IsWithin(object, skinsMenu.Get()) && !skinsMenu->activeSelf()) {
        ShowTab(skinsMenu.Get(), skinHeading.Get(), skinHeadingText.Get());
    } else if (IsWithin(object, PlayerSelection.Get()) && !PlayerSelection->activeSelf()) {
        ShowTab(PlayerSelection.Get(), PlayerHeading.Get(), PlayerHeadingText.Get());
    }
    auto* rect = card.GetComponent<engine::RectTransform>();
    auto* list = card.GetComponentInParent<engine::ScrollRect>(true);
    if (rect && list) list->ScrollToShow(*rect);
}

void CustomBuyMenu::UnlockRandomWeapon() { UnlockOneOf(weapons); }
void CustomBuyMenu::UnlockRandomSkin() { UnlockOneOf(skins); }
void CustomBuyMenu::UnlockRandomColor() { UnlockOneOf(colors); }

bool CustomBuyMenu::IsPaidWeaponAvailable() const { return !Eligible(weapons).empty(); }
bool CustomBuyMenu::IsPaidSkinAvailable() const { return !Eligible(skins).empty(); }
bool CustomBuyMenu::IsPaidColorAvailable() const { return !Eligible(colors).empty(); }

void CustomBuyMenu::UnlockRandomWeaponCash() {
    // Checked before any coins are taken, so a player who has nothing left to win is not charged.
    if (!IsPaidWeaponAvailable()) return;
    // Having exactly the price is enough.
    if (CustomConstants::cash < kRandomWeaponPrice) {
        NoticeSpawner::Spawn(NoticeSpawner::kNotEnoughCoins);
        return;
    }
    ChangeCash(-kRandomWeaponPrice);
    UnlockRandomWeapon();
}

void CustomBuyMenu::UnlockRandomWeaponAds() {
    // The prize follows the tab open at the moment of the click, not when the advert ends.
    void (CustomBuyMenu::*reward)() = &CustomBuyMenu::UnlockRandomColor;
    // If neither the skins nor the weapons panel is active, the prize stays a color.
    if (skinsMenu && skinsMenu->activeSelf()) {
        reward = &CustomBuyMenu::UnlockRandomSkin;
    } else if (weaponMenu && weaponMenu->activeSelf()) {
        reward = &CustomBuyMenu::UnlockRandomWeapon;
    }
    PluginCallBacksManager::RequestRewarded(Guarded(reward), Guarded(&CustomBuyMenu::EnableButtons), this,
                                            kReenableDelay);
}

// Nothing to give back: the random advert offer never locks its button.
void CustomBuyMenu::EnableButtons() {}

// ------------------------------------------------------------------ coins for an advert

void CustomBuyMenu::OnClickWatchAdCashReward() {
    GlobalAudioPlayer::PlaySFX("UIClick");
    // Locked until one of the two callbacks runs, so repeated clicks cannot request several
    // adverts at once.
    if (engine::Button* button = cashRewardBtn.Get()) button->SetInteractable(false);
    PluginCallBacksManager::RequestRewarded(Guarded(&CustomBuyMenu::GetCash),
                                            Guarded(&CustomBuyMenu::EnableCashRewardBtn), this, kReenableDelay);
}

void CustomBuyMenu::GetCash() {
    ChangeCash(kAdvertCashReward);
    // The reward path must unlock the button itself, or it would stay disabled after a successful
    // advert.
    EnableCashRewardBtn();
}

void CustomBuyMenu::EnableCashRewardBtn() {
    if (engine::Button* button = cashRewardBtn.Get()) button->SetInteractable(true);
}

// ------------------------------------------------------------------ developer panel

void CustomBuyMenu::OnClickTesting1() { AddTestingStep(testingStep1); }
void CustomBuyMenu::OnClickTesting2() { AddTestingStep(testingStep2); }

// The two buttons add different steps, and only hitting the target exactly opens the panel. With
// steps of 1 and 10 and a target of 12, for example, the clicks 1, 10, 1 open it, while 10, 10
// overshoots and resets the count to 0.
void CustomBuyMenu::AddTestingStep(int step) {
    testingCount += step;
    if (testingCount > testingTarget) testingCount = 0;  // a wrong sequence starts over
    if (testingCount != testingTarget) return;
    for (const auto& object : testingMenu) Show(object, true);
    CustomConstants::isTestingInProgress = true;
}

void CustomBuyMenu::OnClickTestingAddCoins() { ChangeCash(kAdvertCashReward); }

void CustomBuyMenu::OnClickCloseTesting() {
    for (const auto& object : testingMenu) Show(object, false);
    // Without this reset the count would stay at the target, and the next click would only
    // overshoot and be wasted.
    testingCount = 0;
    CustomConstants::isTestingInProgress = false;
}

// ------------------------------------------------------------------ helpers

void CustomBuyMenu::RestartRandomDice() {
    if (engine::GameObject* dice = RandomDice.Get()) {
        // Switched off first so that dice already showing go through being disabled and enabled
        // again.
        dice->SetActive(false);
        dice->SetActive(true);
    }
}

void CustomBuyMenu::HideRandomDice() { Show(RandomDice, false); }

// Sets the player's color from the chosen card. An index beyond the list, or a card that is gone,
// leaves the current color as it is.
void CustomBuyMenu::RestoreChosenColor() const {
    const int count = static_cast<int>(colors.size());
    int chosen = CustomConstants::playerColorSelected;
    // Zero stands for no choice, and then a random card is taken, never the one at position 0:
    // five cards give 1 to 4. The pick is not stored in playerColorSelected, so another call may
    // give another color.
    if (chosen == 0 && count > 1) chosen = engine::Random::Range(1, count);
    if (chosen < 1 || chosen >= count) return;
    if (const CustomColorCustomization* card = colors[static_cast<size_t>(chosen)].Get())
        CustomConstants::skinColorPlayer = card->color;
}

// Wraps a method for later use. The handle is looked up when the callback runs, so one that
// arrives after the menu is destroyed does nothing.
std::function<void()> CustomBuyMenu::Guarded(void (CustomBuyMenu::*action)()) {
    return [self = engine::Handle<CustomBuyMenu>(this), action] {
        if (CustomBuyMenu* menu = self.Get()) (menu->*action)();
    };
}

// Takes negative amounts for purchases. The saturating add keeps a large sum from wrapping around,
// and the new value is stored before UpdateCash runs so that the manager works with the current
// sum.
void CustomBuyMenu::ChangeCash(int amount) {
    CustomConstants::cash = SaturatingCounter::Add(CustomConstants::cash, amount);
    if (CustomGameManager* manager = CustomGameManager::Existing()) manager->UpdateCash();
}

}  // namespace Tumblekin
