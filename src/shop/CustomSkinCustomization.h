#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "shop/SlotCard.h"
#include "state/StoredValue.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// A skin card: selecting it puts that head accessory (`AccesorieB`) on the player's fighter. The
// card named "None" takes the accessory off.
class CustomSkinCustomization : public SlotCard<CustomSkinCustomization> {
public:
    // Name of the card that takes the accessory off.
    static constexpr const char* kNoneCardName = "None";

    CustomSkinCustomization() { cardType = CustomizationIdentifier::Skins; }
    const char* TypeName() const override { return "CustomSkinCustomization"; }

    void UpdateSkin() { SelectNumbered(); }
    void RemoveSkin() { ClearSlot(); }

    // The head-accessory slot.
    static constexpr const char* kSpecialCardName = kNoneCardName;
    static StoredInt& Selection();
    static std::vector<engine::Handle<CustomSkinCustomization>>& CardsOf(CustomBuyMenu& menu);
    static engine::Handle<CustomSkinCustomization>& SpecialCardOf(CustomBuyMenu& menu);
    static engine::Handle<engine::GameObject>& WornItemOf(CustomGameManager& manager);
    static void ReportUnlocked(int number);

protected:
    void SelectAction() override { UpdateSkin(); }
};

}  // namespace Tumblekin
