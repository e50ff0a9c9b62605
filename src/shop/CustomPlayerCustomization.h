#pragma once

#include "engine/core/Handle.h"
#include "shop/CustomizationCard.h"

namespace engine {
class UIImage;
}

namespace Tumblekin {

// A playable character card: selecting it makes that fighter template (`PlayerSelected`) the
// player's fighter. Character 0, the default stick figure, is chosen through the colour cards.
class CustomPlayerCustomization : public CustomizationCard {
public:
    CustomPlayerCustomization() { cardType = CustomizationIdentifier::Player; }
    const char* TypeName() const override { return "CustomPlayerCustomization"; }

    // The character's picture on the card.
    engine::Handle<engine::UIImage> playerIcon;

    void UpdatePlayer();
    void DisableAllActiveCards() override;

protected:
    void SelectAction() override { UpdatePlayer(); }
    bool IsSpecialCard() const override { return false; }
    void InitializeSpecialCard() override {}
    bool IsCurrentSelection() const override;
    void ReportUnlock(int number) const override;
};

}  // namespace Tumblekin
