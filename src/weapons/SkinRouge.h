#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// A side-2 accessory object; shown when its number is the opponents' accessory. `UnlockNum` and
// `Accessible` are kept for the shop's skin cards.
class SkinRouge : public engine::Component {
public:
    const char* TypeName() const override { return "SkinRouge"; }

    // The accessory number; shown when it equals the opponents' accessory (AccesorieR).
    int num = 0;
    // Kept for the shop's skin cards; no code reads it.
    int UnlockNum = 0;
    // Kept for the shop's skin cards; no code reads it.
    bool Accessible = false;

    // Shows every side-2 accessory whose `num` = `chosen`; the others keep their visibility.
    static void ShowChosen(int chosen);
};

}  // namespace Tumblekin
