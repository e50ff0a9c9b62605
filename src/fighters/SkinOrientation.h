#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace Tumblekin {

class PlayerDirection;

// Mirrors a sprite towards the fighter's last sideways aim, a few times a second.
class SkinOrientation : public engine::Component {
public:
    const char* TypeName() const override { return "SkinOrientation"; }

    // The fighter's steering, read for its aim.
    engine::Handle<PlayerDirection> dir;
    // The sprite that is mirrored.
    engine::Handle<engine::SpriteRenderer> skin;
    // +1 or -1: which way the sprite faces for a rightward aim.
    float orientation = 1.0f;
    // The last non-zero aim seen. Units: aim vector.
    engine::Vec2 direction;

    void Start() override;
    void Face();
};

}  // namespace Tumblekin
