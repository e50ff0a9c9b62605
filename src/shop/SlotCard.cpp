/*
 * Holds the select logic shared by skin and weapon cards, with the slot's details supplied by
 * Kind's statics. Picking a card moves the mark, stores the number and then rebuilds the preview,
 * which reads the stored selection and so must come last.
 */
#include "shop/SlotCard.h"

#include "engine/core/GameObject.h"
#include "match/CustomGameManager.h"
#include "shop/CustomBuyMenu.h"
#include "shop/CustomSkinCustomization.h"
#include "shop/CustomWeaponCustomization.h"

namespace Tumblekin {

template <class Kind>
bool SlotCard<Kind>::IsSpecialCard() const {
    return gameObject().name == Kind::kSpecialCardName;
}

template <class Kind>
bool SlotCard<Kind>::IsCurrentSelection() const {
    // A name without a number never matches, not even a stored 0.
    return Number() && *Number() == Kind::Selection();
}

template <class Kind>
void SlotCard<Kind>::InitializeSpecialCard() {
    if (Kind::Selection() == 0) {
        DisableAllActiveCards();
        SetSelectedMark(true);
    }
    SetClickAction([this] { ClearSlot(); });
}

template <class Kind>
void SlotCard<Kind>::DisableAllActiveCards() {
    if (CustomBuyMenu* menu = Menu(*this)) HideMarksOf(Kind::CardsOf(*menu));
}

template <class Kind>
void SlotCard<Kind>::SelectNumbered() {
    PlayClick();
    DisableAllActiveCards();
    HidePriceBadges();
    SetSelectedMark(true);
    CustomBuyMenu* menu = Menu(*this);
    // Tested before the slot is overwritten: 0 means the special card still holds the mark.
    if (Kind::Selection() == 0 && menu)
        if (auto* special = Kind::SpecialCardOf(*menu).Get()) special->SetSelectedMark(false);
    Kind::Selection() = NumberOrZero();
    RebuildPreview();
}

template <class Kind>
void SlotCard<Kind>::ClearSlot() {
    PlayClick();
    DisableAllActiveCards();
    Kind::Selection() = 0;
    SetSelectedMark(true);
    if (CustomGameManager* manager = Manager()) {
        // A reference, so that the reset below clears the manager's own handle.
        engine::Handle<engine::GameObject>& worn = Kind::WornItemOf(*manager);
        if (engine::GameObject* item = worn.Get()) item->SetActive(false);
        worn = nullptr;
    }
    RebuildPreview();
}

// The template bodies live in this file, so a new Kind needs its own line here to link.
template class SlotCard<CustomSkinCustomization>;
template class SlotCard<CustomWeaponCustomization>;

}  // namespace Tumblekin
