/*
 * Ties the skin cards to their own data: the accessory choice, the menu's skin list and "None"
 * card, the manager's worn item and the unlock report.
 */
#include "shop/CustomSkinCustomization.h"

#include "match/CustomGameManager.h"
#include "services/GameAnalyticsManager.h"
#include "shop/CustomBuyMenu.h"
#include "state/CustomConstants.h"

namespace Tumblekin {

using Card = CustomSkinCustomization;

// Returned by reference, so assigning through it changes the shared choice.
StoredInt& Card::Selection() {
    return CustomConstants::AccesorieB;
}

std::vector<engine::Handle<Card>>& Card::CardsOf(CustomBuyMenu& menu) {
    return menu.skins;
}

engine::Handle<Card>& Card::SpecialCardOf(CustomBuyMenu& menu) {
    return menu.noneSkin;
}

engine::Handle<engine::GameObject>& Card::WornItemOf(CustomGameManager& manager) {
    return manager.currentSkin;
}

void Card::ReportUnlocked(int number) {
    GameAnalyticsManager::SkinUnlocked(number);
}

}  // namespace Tumblekin
