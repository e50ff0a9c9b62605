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

    engine::Handle<engine::GameObject> shootExplosion;
    int TimeDestroy = 0;
    bool IsViolet = false;
    bool InstantDestroy = false;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace Tumblekin
