#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// The shop screen as the menu that opens it and the human fighter's weapon pick see it; the shop
// folder's buy menu is the one screen that does all this.
class ShopScreen : public engine::Component {
public:
    // The cards read their stored prices and bind their buttons each time the shop opens.
    virtual void UpdateCustomizationCards() = 0;
    virtual void OnCloseBuyMenu() = 0;
    // At start the player's fighter gets the chosen colour card's colour back.
    virtual void RestoreChosenColor() const = 0;
    // The dice shows while the random weapon is the player's choice.
    virtual void RestartRandomDice() = 0;
    virtual void HideRandomDice() = 0;
};

}  // namespace Tumblekin
