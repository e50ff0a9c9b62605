#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Currency.h"
#include "state/CustomizationIdentifier.h"

namespace engine {
class Button;
class GameObject;
class UIText;
}  // namespace engine

namespace Tumblekin {

class CustomBuyMenu;
class CustomGameManager;

// One button of the shop: a weapon, skin, colour or playable character. It shows its price,
// is bought with coins or with watched rewarded adverts, remembers what is left to pay under
// its own store key, and once unlocked selects its item for the player's fighter. The four
// kinds share this state machine and differ only in what selecting changes.
class CustomizationCard : public engine::Component {
public:
    engine::Handle<engine::UIText> AdsRemainingTxt;  // "watched/total"
    engine::Handle<engine::GameObject> AdsIcon;      // advert price badge
    engine::Handle<engine::UIText> coinsTxt;         // coin price
    engine::Handle<engine::GameObject> coinsIcon;    // coin price badge
    engine::Handle<engine::GameObject> selected;     // mark of the card in use
    // Kind of card (weapon, skin, colour, character); its name starts the card's store key.
    CustomizationIdentifier cardType = CustomizationIdentifier::Weapons;
    // How the card is paid: Free, Coins or Ads (watched adverts).
    Currency currencyType = Currency::Coins;
    int cost = 0;  // what is left to pay: coins, or adverts still to watch; 0 or less is unlocked

    // Rebuilds the card from the settings store; the shop calls it each time it opens.
    void UpdateSettings();
    // Attaches the click action that fits the card's state and marks the current selection.
    void InitializeCard();
    void OnClickSpendCoins();
    void OnClickWatchAd();
    void OnAdWatched();
    void EnableButton();
    // Unlocks, stores, selects and reports the card (also the shop's random unlocks).
    void UnlockCard();
    // Stores the price left under the card's key.
    void UpdateData();
    // Hides the selection marks of the card's list (or lists).
    virtual void DisableAllActiveCards() = 0;

    // A card locked behind a price that a random unlock may pick.
    bool IsEligibleForRandomUnlock() const { return currencyType != Currency::Free && cost > 0; }
    bool IsLocked() const { return currencyType != Currency::Free && cost > 0; }
    // "Weapons_7": the kind's name, "_" and the card object's name.
    std::string StoreKey() const;
    // The number spelled by the card object's name; none for the special cards and bad names.
    std::optional<int> Number() const;
    // The card's number, 0 when it has none (special cards select 0 anyway).
    int NumberOrZero() const { return Number().value_or(0); }
    int originalCostShown() const { return tempOriginalCost_; }
    engine::Button* button() const { return thisButton_.Get(); }

    void SetSelectedMark(bool shown) const;
    void HidePriceBadges() const;

protected:
    // The kind's select action (UpdateWeapon, UpdateSkin, UpdateColor, UpdatePlayer).
    virtual void SelectAction() = 0;
    // "Random" or "None": such a card has its own action instead of a price and a select action.
    virtual bool IsSpecialCard() const = 0;
    // Rebuild of a special card: mark it when it is the selection, give it its action.
    virtual void InitializeSpecialCard() = 0;
    // The stored selection names this card.
    virtual bool IsCurrentSelection() const = 0;
    virtual void ReportUnlock(int number) const = 0;

    // Shared help for the kinds.
    void PlayClick() const;
    // The card's only click action from now on (the listener lives on the card's own button).
    void SetClickAction(std::function<void()> action);
    // Colour cards paint their swatch on every rebuild.
    virtual void PaintCard() {}
    static CustomBuyMenu* Menu(const engine::Component& from);
    static CustomGameManager* Manager();
    static void RebuildPreview();
    template <class Card> static void HideMarksOf(const std::vector<engine::Handle<Card>>& cards) {
        for (const auto& card : cards)
            if (Card* c = card.Get()) c->SetSelectedMark(false);
    }

private:
    void ShowAdsProgress() const;
    void ShowPriceBadge() const;
    void LookUpButton();

    int tempOriginalCost_ = 0;  // the total of the advert progress label
    engine::Handle<engine::Button> thisButton_;
};

// The content fields every card kind shares.
template <class Card> void DescribeCardFields(auto& f) {
    f.Field("AdsRemainingTxt", &Card::AdsRemainingTxt)
        .Field("AdsIcon", &Card::AdsIcon)
        .Field("coinsTxt", &Card::coinsTxt)
        .Field("coinsIcon", &Card::coinsIcon)
        .Field("selected", &Card::selected)
        .Field("cardType", &Card::cardType)
        .Field("currencyType", &Card::currencyType)
        .Field("cost", &Card::cost);
}

}  // namespace Tumblekin
