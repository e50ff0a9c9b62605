#include "shop/CustomWeaponCustomization.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIActions.h"
#include "engine/ui/UIImage.h"
#include "match/CustomGameManager.h"
#include "services/GameAnalyticsManager.h"
#include "shop/CustomBuyMenu.h"
#include "state/CustomConstants.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

using Card = CustomWeaponCustomization;

const engine::ComponentRegistration<Card> kCustomWeaponCustomization("CustomWeaponCustomization", [](auto& f) {
    DescribeCardFields<Card>(f);
    f.Field("weaponImage", &Card::weaponImage);
});

const bool kActionsRegistered = [] {
    engine::UIActions::Register<Card>("UpdateWeapon", &Card::UpdateWeapon);
    engine::UIActions::Register<Card>("UpdateRandomWeapon", &Card::UpdateRandomWeapon);
    return true;
}();

}  // namespace

bool Card::IsSpecialCard() const { return gameObject().name == kRandomCardName; }

bool Card::IsCurrentSelection() const { return Number() && *Number() == CustomConstants::weaponB; }

void Card::InitializeSpecialCard() {
    if (CustomConstants::weaponB == 0) {
        DisableAllActiveCards();
        SetSelectedMark(true);
    }
    SetClickAction([this] { UpdateRandomWeapon(); });
}

void Card::DisableAllActiveCards() {
    if (CustomBuyMenu* menu = Menu(*this)) HideMarksOf(menu->weapons);
}

void Card::UpdateWeapon() {
    PlayClick();
    DisableAllActiveCards();
    HidePriceBadges();
    SetSelectedMark(true);
    CustomBuyMenu* menu = Menu(*this);
    if (CustomConstants::weaponB == 0 && menu)
        if (auto* random = menu->randomWeapon.Get()) random->SetSelectedMark(false);
    CustomConstants::weaponB = NumberOrZero();
    RebuildPreview();
}

void Card::UpdateRandomWeapon() {
    PlayClick();
    DisableAllActiveCards();
    CustomConstants::weaponB = 0;
    SetSelectedMark(true);
    if (CustomGameManager* manager = Manager()) {
        if (engine::GameObject* weapon = manager->currentWeapon.Get()) weapon->SetActive(false);
        manager->currentWeapon = nullptr;
    }
    RebuildPreview();
}

void Card::ReportUnlock(int number) const { GameAnalyticsManager::WeaponUnlocked(number); }

}  // namespace Tumblekin
