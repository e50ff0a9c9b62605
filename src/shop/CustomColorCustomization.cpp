/*
 * Applies a colour to the default stick figure, either this card's own or one drawn at random.
 * Both paths clear the marks of colour and character cards, reset PlayerSelected to 0 and update
 * playerColorSelected, state that is shared with the character cards. playerColorSelected holds
 * the chosen card's number, with 0 standing for the random card, so a card's number must match its
 * position in the menu's colour list.
 */
#include "shop/CustomColorCustomization.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIImage.h"
#include "services/GameAnalyticsManager.h"
#include "shop/CustomBuyMenu.h"
#include "shop/CustomPlayerCustomization.h"
#include "state/CustomConstants.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

using Card = CustomColorCustomization;

}  // namespace

bool Card::IsSpecialCard() const { return gameObject().name == kRandomCardName; }

// A premium character hides every colour mark: the colours only paint the default stick figure.
bool Card::IsCurrentSelection() const {
    // The random card's name does not parse as a number, so it cannot match here;
    // InitializeSpecialCard sets its mark instead.
    return CustomConstants::PlayerSelected == 0 && Number() && *Number() == CustomConstants::playerColorSelected;
}

void Card::PaintCard() {
    if (IsSpecialCard()) return;
    if (engine::UIImage* swatch = ColorTarget.Get()) swatch->color = color;
}

void Card::InitializeSpecialCard() {
    if (CustomConstants::playerColorSelected == 0 && CustomConstants::PlayerSelected == 0) {
        DisableAllActiveCards();
        SetSelectedMark(true);
    }
    // A rebuild restores the mark but draws no colour; the draw waits for a click.
    SetClickAction([this] { UpdateRandomColor(); });
}

void Card::DisableAllActiveCards() {
    if (CustomBuyMenu* menu = Menu(*this)) {
        HideMarksOf(menu->colors);
        HideMarksOf(menu->customPlayer);
    }
}

void Card::UpdateColor() {
    PlayClick();
    DisableAllActiveCards();
    HidePriceBadges();
    CustomConstants::PlayerSelected = 0;
    CustomBuyMenu* menu = Menu(*this);
    if (CustomConstants::playerColorSelected == 0 && menu)
        if (auto* random = menu->randomColor.Get()) random->SetSelectedMark(false);
    CustomConstants::skinColorPlayer = color;
    if (menu) {
        // Read before playerColorSelected is overwritten below, since it is the index of the card
        // to unmark; the range check covers a number with no entry in the list.
        const int previous = CustomConstants::playerColorSelected;
        if (previous >= 0 && previous < static_cast<int>(menu->colors.size()))
            if (auto* card = menu->colors[static_cast<size_t>(previous)].Get()) card->SetSelectedMark(false);
    }
    CustomConstants::playerColorSelected = NumberOrZero();
    SetSelectedMark(true);
    RebuildPreview();
}

// No click sound and no preview rebuild: the random colour is a quiet choice.
void Card::UpdateRandomColor() {
    DisableAllActiveCards();
    CustomConstants::PlayerSelected = 0;
    CustomConstants::playerColorSelected = 0;
    // With 5 entries the index runs from 1 to 4; with the random card alone nothing is drawn and
    // the old colour stays.
    if (CustomBuyMenu* menu = Menu(*this); menu && menu->colors.size() > 1) {
        // Locked colours may come out too: the draw is over every colour card but this one.
        const int index = engine::Random::Range(1, static_cast<int>(menu->colors.size()));
        if (auto* card = menu->colors[static_cast<size_t>(index)].Get()) CustomConstants::skinColorPlayer = card->color;
    }
    SetSelectedMark(true);
}

void Card::ReportUnlock(int number) const { GameAnalyticsManager::ColorUnlocked(number); }

}  // namespace Tumblekin
