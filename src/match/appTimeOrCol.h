#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// An object that turns into another: thirty steps after it appears, or at once when something
// hits it, it vanishes and `ObjectApparaitre` shows up in its place (a crate bursting into
// splinters, a rock into rubble).
class appTimeOrCol : public engine::Component {
public:
    const char* TypeName() const override { return "appTimeOrCol"; }

    // What appears in this object's place.
    engine::Handle<engine::GameObject> ObjectApparaitre;
    // Steps since the object appeared; at kLifeSteps it turns. Units: physics steps (0.02 s).
    int time = 0;

    // Life of the object before it turns. Units: physics steps (0.02 s).
    static inline const Tuned<int> kLifeSteps{"match", "appTimeOrCol", "lifeSteps", 30};

    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    void TurnInto();
};

}  // namespace Tumblekin
