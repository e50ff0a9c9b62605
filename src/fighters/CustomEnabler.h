#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tumblekin {

class BaseTween;

// Starts an animation (a tween left disabled in the scene) once the match starts.
class CustomEnabler : public engine::Component {
public:
    const char* TypeName() const override { return "CustomEnabler"; }

    // The tween, left disabled in the scene, that is switched on when the match starts.
    engine::Handle<BaseTween> animator;

    void Update() override;
};

}  // namespace Tumblekin
