#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace Tumblekin {

// A background layer that slides against the camera's motion, `Speed` times the camera's step
// (a negative speed makes it trail the camera, so it looks far away). It can take the start
// colour of a backdrop line so a layer matches the sky it stands in.
class Parralax : public engine::Component {
public:
    const char* TypeName() const override { return "Parralax"; }

    // The arena camera's object, taken on start.
    engine::Handle<engine::GameObject> Camera;
    // The backdrop line whose start colour the layer may take.
    engine::Handle<engine::LineRenderer> Background;
    // The camera's position this step. Units: world units.
    engine::Vec2 ActualCamPos;
    // The camera's position the step before. Units: world units.
    engine::Vec2 PastCamPos;
    // Not a speed: how far the layer slides per unit the camera moves; negative trails the camera. Units: factor.
    float Speed = 0.0f;
    // Take Background's start colour on start.
    bool AdaptColor = false;

    // Wait before the colour is taken. Units: game seconds.
    static inline const Tuned<float> kAdaptColorDelay{"match", "Parralax", "adaptColorDelay", 0.04f};

    void Start() override;
    void FixedUpdate() override;

private:
    void FindArenaCamera();
    void AdoptBackgroundColor();
    engine::Vec2 CameraPosition() const;
};

}  // namespace Tumblekin
