#include "shop/CustomSkinCustomization.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIActions.h"
#include "match/CustomGameManager.h"
#include "services/GameAnalyticsManager.h"
#include "shop/CustomBuyMenu.h"
#include "state/CustomConstants.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

using Card = CustomSkinCustomization;

const engine::ComponentRegistration<Card> kCustomSkinCustomization("CustomSkinCustomization",
                                                                   [](auto& f) { DescribeCardFields<Card>(f); });

const bool kActionsRegistered = [] {
    engine::UIActions::Register<Card>("UpdateSkin", &Card::UpdateSkin);
    engine::UIActions::Register<Card>("RemoveSkin", &Card::RemoveSkin);
    return true;
}();

}  // namespace

bool Card::IsSpecialCard() const { return gameObject().name == kNoneCardName; }

bool Card::IsCurrentSelection() const { return Number() && *Number() == CustomConstants::AccesorieB; }

void Card::InitializeSpecialCard() {
    if (CustomConstants::AccesorieB == 0) {
        DisableAllActiveCards();
        SetSelectedMark(true);
    }
    SetClickAction([this] { RemoveSkin(); });
}

void Card::DisableAllActiveCards() {
    if (CustomBuyMenu* menu = Menu(*this)) HideMarksOf(menu->skins);
}

void Card::UpdateSkin() {
    PlayClick();
    DisableAllActiveCards();
    HidePriceBadges();
    SetSelectedMark(true);
    CustomBuyMenu* menu = Menu(*this);
    if (CustomConstants::AccesorieB == 0 && menu)
        if (auto* none = menu->noneSkin.Get()) none->SetSelectedMark(false);
    CustomConstants::AccesorieB = NumberOrZero();
    RebuildPreview();
}

void Card::RemoveSkin() {
    PlayClick();
    DisableAllActiveCards();
    CustomConstants::AccesorieB = 0;
    SetSelectedMark(true);
    if (CustomGameManager* manager = Manager()) {
        if (engine::GameObject* skin = manager->currentSkin.Get()) skin->SetActive(false);
        manager->currentSkin = nullptr;
    }
    RebuildPreview();
}

void Card::ReportUnlock(int number) const { GameAnalyticsManager::SkinUnlocked(number); }

}  // namespace Tumblekin
