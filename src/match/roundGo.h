#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class Rigidbody2D;
}

namespace Tumblekin {

// A spinner (saw blade, fan, cog) that starts turning three seconds into its life, half the time
// one way and half the other.
class roundGo : public engine::Component {
public:
    const char* TypeName() const override { return "roundGo"; }

    // Kept for the map files; nothing reads it.
    engine::Handle<engine::Rigidbody2D> rb;
    float turnSpeed = 0.0f;  // degrees per physics step
    int time = 0;            // physics steps lived
    int sens = 0;            // the draw that picked the direction

    // Steps before the spinner starts to turn. Units: physics steps (0.02 s).
    static inline const Tuned<int> kStillSteps{"match", "roundGo", "stillSteps", 150};

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
