#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// Pushes a freshly spawned part up out of the ground it was spawned inside.
class PropulseurPosition : public engine::Component {
public:
    const char* TypeName() const override { return "PropulseurPosition"; }

    // Steps left of pushing the part up; 200 on start. Units: physics steps (0.02 s).
    int time = 0;

    // Upward move per step while the part is inside ground. Units: world units per physics step.
    static inline const Tuned<float> kPushPerStep{"fighters", "PropulseurPosition", "pushPerStep", 0.5f};

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    std::vector<engine::Handle<engine::Collider2D>> groundInside_;
};

}  // namespace Tumblekin
