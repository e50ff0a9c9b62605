#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// A side-1 accessory object; shown when its number is the player's chosen accessory.
class SkinBleu : public engine::Component {
public:
    const char* TypeName() const override { return "SkinBleu"; }

    // The accessory number; shown when it equals the player's chosen accessory (AccesorieB).
    int num = 0;

    // Every side-1 accessory in the scene, shown or hidden: shown exactly when `num` = `chosen`.
    static void ShowChosen(int chosen);
};

}  // namespace Tumblekin
