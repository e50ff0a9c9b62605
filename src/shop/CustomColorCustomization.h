#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "shop/CustomizationCard.h"

namespace engine {
class UIImage;
}

namespace Tumblekin {

// A colour card: selecting it paints the default stick figure (`skinColorPlayer`) and drops any
// premium character. The card named "Random", entry 0 of the shop's colour list, draws a colour.
class CustomColorCustomization : public CustomizationCard {
public:
    // Name of the card that draws a random colour.
    static constexpr const char* kRandomCardName = "Random";

    CustomColorCustomization() { cardType = CustomizationIdentifier::Color; }
    const char* TypeName() const override { return "CustomColorCustomization"; }

    // The colour this card paints the default stick figure with.
    engine::Color color = engine::Color::White();
    // The card's swatch, painted with color.
    engine::Handle<engine::UIImage> ColorTarget;

    void UpdateColor();
    void UpdateRandomColor();
    void DisableAllActiveCards() override;

protected:
    void SelectAction() override { UpdateColor(); }
    bool IsSpecialCard() const override;
    void InitializeSpecialCard() override;
    bool IsCurrentSelection() const override;
    void ReportUnlock(int number) const override;
    void PaintCard() override;
};

}  // namespace Tumblekin
