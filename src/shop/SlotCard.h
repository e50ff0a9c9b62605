#pragma once

#include "shop/CustomizationCard.h"

namespace Tumblekin {

// A card that puts one numbered item into one slot of the player's fighter (the head accessory,
// the weapon). The slot's special card ("None", "Random") stores 0 instead and takes the item the
// fighter wears off. `Kind` describes its slot with these statics:
//   StoredInt& Selection()                                  the stored selection of the slot
//   const char* kSpecialCardName                            the special card's object name
//   std::vector<engine::Handle<Kind>>& CardsOf(CustomBuyMenu&)      the shop's cards of the slot
//   engine::Handle<Kind>& SpecialCardOf(CustomBuyMenu&)             the shop's special card
//   engine::Handle<engine::GameObject>& WornItemOf(CustomGameManager&)  what the fighter wears
//   void ReportUnlocked(int number)                         the analytics event of an unlock
template <class Kind>
class SlotCard : public CustomizationCard {
public:
    void DisableAllActiveCards() override;

protected:
    // A numbered card was picked: its number goes into the slot.
    void SelectNumbered();
    // The special card was picked: the slot goes back to 0 and the worn item comes off.
    void ClearSlot();

    bool IsSpecialCard() const override;
    void InitializeSpecialCard() override;
    bool IsCurrentSelection() const override;
    void ReportUnlock(int number) const override { Kind::ReportUnlocked(number); }
};

}  // namespace Tumblekin
