#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// A bumper light: it flashes green when touched and fades out.
class blockrepul : public engine::Component {
public:
    const char* TypeName() const override { return "blockrepul"; }

    engine::Handle<engine::GameObject> Bloc;  // the lit sprite; this object when empty
    // The green light's brightness, 1 when touched, fading by 0.05 a step. Units: 0 to 1.
    float colorIntensity = 0.0f;

    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    void Light(float intensity) const;
};

}  // namespace Tumblekin
