#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// A blocking dialog (the no-internet notice) holds the game still while it is shown
// and gives back whatever game speed was in force when it opened.
class InternetCheckDialogue : public engine::Component {
public:
    // The game speed in force when the dialog opened, given back when it closes. Units: time scale, 1 normal.
    float orignalTime = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "InternetCheckDialogue"; }
};

}  // namespace Tumblekin
