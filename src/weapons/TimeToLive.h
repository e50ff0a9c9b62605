#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// The one effect that is not reused: its object is destroyed `lifeTime` seconds after it starts.
class TimeToLive : public engine::Component {
public:
    const char* TypeName() const override { return "TimeToLive"; }

    // How long the object lives before it is destroyed. Units: game seconds.
    float lifeTime = 1.0f;

    void Start() override;
};

}  // namespace Tumblekin
