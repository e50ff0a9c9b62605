#pragma once

#include "engine/core/Handle.h"
#include "shop/CustomizationCard.h"

namespace engine {
class UIImage;
}

namespace Tumblekin {

// A weapon card: selecting it gives the player's fighter that weapon number (`weaponB`). The card
// named "Random" gives a random weapon each match instead.
class CustomWeaponCustomization : public CustomizationCard {
public:
    // Name of the card that gives a random weapon each match.
    static constexpr const char* kRandomCardName = "Random";

    CustomWeaponCustomization() { cardType = CustomizationIdentifier::Weapons; }
    const char* TypeName() const override { return "CustomWeaponCustomization"; }

    // The weapon's picture on the card.
    engine::Handle<engine::UIImage> weaponImage;

    void UpdateWeapon();
    void UpdateRandomWeapon();
    void DisableAllActiveCards() override;

protected:
    void SelectAction() override { UpdateWeapon(); }
    bool IsSpecialCard() const override;
    void InitializeSpecialCard() override;
    bool IsCurrentSelection() const override;
    void ReportUnlock(int number) const override;
};

}  // namespace Tumblekin
