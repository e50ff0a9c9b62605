#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace Tumblekin {

// Shows its own sprite exactly when another sprite is shown.
class CopieSprite : public engine::Component {
public:
    const char* TypeName() const override { return "CopieSprite"; }

    // The sprite whose visibility this one copies.
    engine::Handle<engine::SpriteRenderer> SpriteCopie;

    void Update() override;
};

}  // namespace Tumblekin
