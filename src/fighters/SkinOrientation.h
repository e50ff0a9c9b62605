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

    engine::Handle<PlayerDirection> dir;
    engine::Handle<engine::SpriteRenderer> skin;
    float orientation = 1.0f;
    engine::Vec2 direction;

    void Start() override;
    void Face();
};

}  // namespace Tumblekin
