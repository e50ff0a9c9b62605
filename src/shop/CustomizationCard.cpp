/*
 * Takes a shop card from locked to unlocked to selected. UpdateSettings rebuilds it: it loads the
 * saved price, shows the matching badge and binds the button to paying coins, requesting an advert
 * or selecting, depending on currency and cost. Both payment paths end in UnlockCard, which saves
 * a cost of 0, rebinds the button to SelectAction and selects the card at once. The cost field is
 * what is still owed, in coins or in adverts, and 0 or less means unlocked. Subclasses supply the
 * selection, the clearing of marks and the unlock report.
 */
#include "shop/CustomizationCard.h"

#include <charconv>

#include "audio/GlobalAudioPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "match/CustomGameManager.h"
#include "services/PluginCallBacksManager.h"
#include "shop/CustomBuyMenu.h"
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

void SetText(const engine::Handle<engine::UIText>& label, std::string text) {
    if (engine::UIText* t = label.Get()) t->SetText(std::move(text));
}

}  // namespace

std::string CustomizationCard::StoreKey() const { return StoreKeys::ShopCardKey(cardType, gameObject().name); }

// The whole name must be a number that fits an int: "12" gives 12, while "12a", "Random" and an
// empty name give nothing.
std::optional<int> CustomizationCard::Number() const {
    const std::string& name = gameObject().name;
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
    return value;
}

void CustomizationCard::SetSelectedMark(bool shown) const { Show(selected, shown); }

void CustomizationCard::HidePriceBadges() const {
    Show(coinsIcon, false);
    Show(AdsIcon, false);
}

void CustomizationCard::PlayClick() const { GlobalAudioPlayer::PlaySFX("UIClick"); }

void CustomizationCard::LookUpButton() {
    if (!thisButton_) thisButton_ = GetComponent<engine::Button>();
}

void CustomizationCard::SetClickAction(std::function<void()> action) {
    LookUpButton();
    engine::Button* own = thisButton_.Get();
    if (!own) return;
    // Without this an unlocked card would still run its old payment action besides selecting.
    own->RemoveAllListeners();
    own->AddListener(std::move(action));
}

// ------------------------------------------------------------------ rebuild

void CustomizationCard::UpdateSettings() {
    thisButton_ = GetComponent<engine::Button>();
    if (engine::Button* own = thisButton_.Get()) own->RemoveAllListeners();
    PaintCard();
    if (IsSpecialCard()) {
        // A special card skips the price steps below. Its listeners were removed above, so this
        // call has to bind the click itself.
        InitializeSpecialCard();
        return;
    }
    if (!Number())
        engine::Log::Error("shop card \"" + gameObject().Path() + "\": its object name must be its number");
    tempOriginalCost_ = cost;
    // The card's own cost is the fallback when nothing is saved; a saved 0 keeps the card
    // unlocked.
    cost = engine::Prefs::GetInt(StoreKey(), cost);
    ShowPriceBadge();
    InitializeCard();
}

void CustomizationCard::ShowPriceBadge() const {
    const bool locked = cost > 0;
    Show(coinsIcon, currencyType == Currency::Coins && locked);
    Show(AdsIcon, currencyType == Currency::Ads && locked);
    if (currencyType == Currency::Coins && locked) SetText(coinsTxt, std::to_string(cost));
    if (currencyType == Currency::Ads && locked) ShowAdsProgress();
}

void CustomizationCard::ShowAdsProgress() const {
    // An original cost of 5 with 3 still owed reads 2/5; subtracting in 64 bits keeps the result
    // from overflowing.
    SetText(AdsRemainingTxt, std::to_string(int64_t(tempOriginalCost_) - cost) + "/" + std::to_string(tempOriginalCost_));
}

void CustomizationCard::InitializeCard() {
    if (currencyType == Currency::Coins && cost > 0) {
        SetClickAction([this] { OnClickSpendCoins(); });
        Show(coinsIcon, true);
    } else if (currencyType == Currency::Ads && cost > 0) {
        SetClickAction([this] { OnClickWatchAd(); });
        Show(AdsIcon, true);
    } else {
        SetClickAction([this] { SelectAction(); });
    }
    if (IsCurrentSelection()) {
        // The sweep can hide this card's own mark too, so it has to run before the mark is set.
        DisableAllActiveCards();
        SetSelectedMark(true);
    }
}

// ------------------------------------------------------------------ paying

void CustomizationCard::OnClickSpendCoins() {
    PlayClick();
    // Having exactly the price is enough: 500 coins buy a card costing 500 and leave 0.
    if (CustomConstants::cash < cost) {
        NoticeSpawner::Spawn(NoticeSpawner::kNotEnoughCoins);
        return;
    }
    CustomConstants::cash = SaturatingCounter::Add(CustomConstants::cash, -int64_t(cost));
    if (CustomGameManager* manager = Manager()) manager->UpdateCash();
    UnlockCard();
}

void CustomizationCard::OnClickWatchAd() {
    PlayClick();
    LookUpButton();
    // Turned off so that repeated taps do not start further requests; both callbacks turn it back
    // on if the card still exists.
    if (engine::Button* own = thisButton_.Get()) own->SetInteractable(false);
    // The advert may answer after this card is gone (a scene reload): the handles then read null.
    engine::Handle<CustomizationCard> self(this);
    PluginCallBacksManager::RequestRewarded(
        [self] {
            if (CustomizationCard* card = self.Get()) card->OnAdWatched();
        },
        [self] {
            if (CustomizationCard* card = self.Get()) card->EnableButton();
        },
        this, CustomBuyMenu::kReenableDelay);
}

void CustomizationCard::OnAdWatched() {
    // A reward that arrives after the card was unlocked some other way pays nothing twice.
    if (cost <= 0) {
        EnableButton();
        return;
    }
    // One advert pays one unit: a cost of 3 becomes 2 and is saved, so progress outlasts a
    // rebuild, and the third advert unlocks the card.
    cost -= 1;
    if (cost <= 0) {
        UnlockCard();
    } else {
        ShowAdsProgress();
        UpdateData();
    }
    EnableButton();
}

void CustomizationCard::EnableButton() {
    LookUpButton();
    if (engine::Button* own = thisButton_.Get()) own->SetInteractable(true);
}

void CustomizationCard::UnlockCard() {
    GlobalAudioPlayer::PlaySFX("Unlock");
    // Must come before UpdateData, which saves this field; a later UpdateSettings reads the saved
    // 0 as unlocked.
    cost = 0;
    SetClickAction([this] { SelectAction(); });
    EnableButton();
    UpdateData();
    SelectAction();
    HidePriceBadges();
    ReportUnlock(NumberOrZero());
}

void CustomizationCard::UpdateData() { engine::Prefs::SetInt(StoreKey(), cost); }

// ------------------------------------------------------------------ neighbours

CustomGameManager* CustomizationCard::Manager() { return CustomGameManager::Existing(); }

CustomBuyMenu* CustomizationCard::Menu(const engine::Component& from) {
    if (CustomGameManager* manager = Manager())
        if (engine::GameObject* menu = manager->customBuyMenu.Get())
            if (auto* buyMenu = menu->GetComponent<CustomBuyMenu>()) return buyMenu;
    // Used when the manager, its menu object or the component on it is absent; the result can
    // still be null, so callers check it.
    return from.GetComponentInParent<CustomBuyMenu>(true);
}

void CustomizationCard::RebuildPreview() {
    if (PlayerPreview* preview = PlayerPreview::Current()) preview->ShowPlayer();
}

}  // namespace Tumblekin
