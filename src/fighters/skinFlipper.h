#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Tumblekin {

// An accessory that turns to face the opponent.
class skinFlipper : public engine::Component {
public:
    const char* TypeName() const override { return "skinFlipper"; }

    // What the accessory faces: on the human, the nearest opponent; on an opponent, the human's Torso2.
    engine::Handle<engine::Transform> target;
    // The accessory's scale on start; its x is negated to mirror it.
    engine::Vec3 initialScale{1.0f, 1.0f, 1.0f};

    void Start() override;
    void Update() override;

private:
    void FindTarget();
};

}  // namespace Tumblekin
