#pragma once

#include "shop/CustomizationCard.h"

namespace Tumblekin {

// A skin card: selecting it puts that head accessory (`AccesorieB`) on the player's fighter. The
// card named "None" takes the accessory off.
class CustomSkinCustomization : public CustomizationCard {
public:
    // Name of the card that takes the accessory off.
    static constexpr const char* kNoneCardName = "None";

    CustomSkinCustomization() { cardType = CustomizationIdentifier::Skins; }
    const char* TypeName() const override { return "CustomSkinCustomization"; }

    void UpdateSkin();
    void RemoveSkin();
    void DisableAllActiveCards() override;

protected:
    void SelectAction() override { UpdateSkin(); }
    bool IsSpecialCard() const override;
    void InitializeSpecialCard() override;
    bool IsCurrentSelection() const override;
    void ReportUnlock(int number) const override;
};

}  // namespace Tumblekin
