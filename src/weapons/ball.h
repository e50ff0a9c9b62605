#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// A ball shot: a few steps after it touches something it vanishes in its explosion (sooner
// against a weapon, at once when it is an instant ball; a violet ball leaves no explosion).
class ball : public engine::Component {
public:
    const char* TypeName() const override { return "ball"; }

    // The explosion left where the ball vanishes.
    engine::Handle<engine::GameObject> shootExplosion;
    // Steps until the ball vanishes after a contact (5, 4 on a weapon, 2 if instant). Units: steps.
    int TimeDestroy = 0;
    // A violet ball leaves no explosion.
    bool IsViolet = false;
    // The ball goes at once (2 steps) after any contact.
    bool InstantDestroy = false;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace Tumblekin
