/*
 * Makes a character the player's fighter and keeps its mark exclusive across the character and
 * colour cards, which share PlayerSelected.
 */
#include "shop/CustomPlayerCustomization.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIImage.h"
#include "services/GameAnalyticsManager.h"
#include "shop/CustomBuyMenu.h"
#include "shop/CustomColorCustomization.h"
#include "state/CustomConstants.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

using Card = CustomPlayerCustomization;

}  // namespace

bool Card::IsCurrentSelection() const { return Number() && *Number() == CustomConstants::PlayerSelected; }

void Card::DisableAllActiveCards() {
    if (CustomBuyMenu* menu = Menu(*this)) {
        HideMarksOf(menu->customPlayer);
        // Colour marks go as well, because a colour card counts as selected only while
        // PlayerSelected is 0.
        HideMarksOf(menu->colors);
    }
}

void Card::UpdatePlayer() {
    PlayClick();
    DisableAllActiveCards();
    HidePriceBadges();
    SetSelectedMark(true);
    // Written before RebuildPreview, so the rebuild runs with the new choice in place.
    CustomConstants::PlayerSelected = NumberOrZero();
    RebuildPreview();
}

void Card::ReportUnlock(int number) const { GameAnalyticsManager::PlayerUnlocked(number); }

}  // namespace Tumblekin
