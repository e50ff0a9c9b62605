#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "shop/SlotCard.h"
#include "state/StoredValue.h"

namespace engine {
class GameObject;
class UIImage;
}  // namespace engine

namespace Tumblekin {

// A weapon card: selecting it gives the player's fighter that weapon number (`weaponB`). The card
// named "Random" gives a random weapon each match instead.
class CustomWeaponCustomization : public SlotCard<CustomWeaponCustomization> {
public:
    // Name of the card that gives a random weapon each match.
    static constexpr const char* kRandomCardName = "Random";

    CustomWeaponCustomization() { cardType = CustomizationIdentifier::Weapons; }
    const char* TypeName() const override { return "CustomWeaponCustomization"; }

    // The weapon's picture on the card.
    engine::Handle<engine::UIImage> weaponImage;

    void UpdateWeapon() { SelectNumbered(); }
    void UpdateRandomWeapon() { ClearSlot(); }

    // The weapon slot.
    static constexpr const char* kSpecialCardName = kRandomCardName;
    static StoredInt& Selection();
    static std::vector<engine::Handle<CustomWeaponCustomization>>& CardsOf(CustomBuyMenu& menu);
    static engine::Handle<CustomWeaponCustomization>& SpecialCardOf(CustomBuyMenu& menu);
    static engine::Handle<engine::GameObject>& WornItemOf(CustomGameManager& manager);
    static void ReportUnlocked(int number);

protected:
    void SelectAction() override { UpdateWeapon(); }
};

}  // namespace Tumblekin
