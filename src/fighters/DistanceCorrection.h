#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tumblekin {

// Snaps a part back to where it was when it was last switched on, whenever it is switched off.
class DistanceCorrection : public engine::Component {
public:
    const char* TypeName() const override { return "DistanceCorrection"; }

    // The part's local position when it was last switched on. Units: world units.
    engine::Vec2 InitPosition;
    // The part's rotation when it was last switched on; restored when it is switched off.
    float InitRotation = 0.0f;  // degrees about the view axis

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tumblekin
