#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Tumblekin {

// Snaps a part back to where it was when it was last switched on, whenever it is switched off.
class DistanceCorrection : public engine::Component {
public:
    const char* TypeName() const override { return "DistanceCorrection"; }

    engine::Vec2 InitPosition;
    float InitRotation = 0.0f;  // degrees about the view axis

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tumblekin
