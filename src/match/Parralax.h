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

    engine::Handle<engine::GameObject> Camera;
    engine::Handle<engine::LineRenderer> Background;
    engine::Vec2 ActualCamPos;
    engine::Vec2 PastCamPos;
    float Speed = 0.0f;
    bool AdaptColor = false;

    static inline const Tuned<float> kAdaptColorDelay{"match", "Parralax", "adaptColorDelay", 0.04f};

    void Start() override;
    void FixedUpdate() override;

private:
    void FindArenaCamera();
    void AdoptBackgroundColor();
    engine::Vec2 CameraPosition() const;
};

}  // namespace Tumblekin
