#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The falling ice-cream cone: where it first lands it raises the mountain and vanishes.
class MontagneApp : public engine::Component {
public:
    const char* TypeName() const override { return "MontagneApp"; }

    // The mountain raised where the cone lands.
    engine::Handle<engine::GameObject> Montagne;
    // The mountain's solid shape, placed with it.
    engine::Handle<engine::GameObject> MontagneCollision;

    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
};

}  // namespace Tumblekin
