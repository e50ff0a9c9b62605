/*
 * Ties the weapon cards to their own data: the weapon choice, the menu's weapon list and "Random"
 * card, the manager's held weapon and the unlock report.
 */
#include "shop/CustomWeaponCustomization.h"

#include "match/CustomGameManager.h"
#include "services/GameAnalyticsManager.h"
#include "shop/CustomBuyMenu.h"
#include "state/CustomConstants.h"

namespace Tumblekin {

using Card = CustomWeaponCustomization;

StoredInt& Card::Selection() {
    return CustomConstants::weaponB;
}

std::vector<engine::Handle<Card>>& Card::CardsOf(CustomBuyMenu& menu) {
    return menu.weapons;
}

engine::Handle<Card>& Card::SpecialCardOf(CustomBuyMenu& menu) {
    return menu.randomWeapon;
}

// Hands out the manager's own handle, so reassigning it changes what the manager holds.
engine::Handle<engine::GameObject>& Card::WornItemOf(CustomGameManager& manager) {
    return manager.currentWeapon;
}

void Card::ReportUnlocked(int number) {
    GameAnalyticsManager::WeaponUnlocked(number);
}

}  // namespace Tumblekin
