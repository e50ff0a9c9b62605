#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The growth pickup of some maps: the first fighter to touch it becomes 1.3 times bigger.
class ColideResetJump : public engine::Component {
public:
    const char* TypeName() const override { return "ColideResetJump"; }

    // True while the pickup still has its growth to give; it is spent by the first fighter.
    bool mutation = true;
    // The root of the fighter that touched the pickup: the one that grows.
    engine::Handle<engine::GameObject> Stickman;

    // How much bigger the fighter becomes. Units: scale factor.
    static inline const Tuned<float> kGrowth{"fighters", "ColideResetJump", "growth", 1.3f};

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Grows whatever fighter Stickman holds.
    void Bigger();
};

}  // namespace Tumblekin
