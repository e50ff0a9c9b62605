#include "match/Parralax.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/cameraDualJoystick.h"
#include "match/GameBegin.h"

namespace Tumblekin {

void Parralax::Start() {
    FindArenaCamera();
    // Measuring from where the camera already stands keeps the layer from jumping on its first step.
    ActualCamPos = CameraPosition();
    PastCamPos = ActualCamPos;
    if (AdaptColor) Invoke([this] { AdoptBackgroundColor(); }, kAdaptColorDelay);
}

// The arena's match camera; a scene without an arena (a map preview) uses its main camera.
void Parralax::FindArenaCamera() {
    if (const GameBegin* arena = GameBegin::instance.Get()) {
        if (const cameraDualJoystick* follower = arena->mainCamera.Get()) {
            Camera = &follower->gameObject();
            return;
        }
    }
    if (!Camera) {
        if (engine::Camera* fallback = engine::Camera::main()) Camera = &fallback->gameObject();
    }
}

void Parralax::AdoptBackgroundColor() {
    const engine::LineRenderer* line = Background.Get();
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (line && sprite) sprite->color = line->startColor;
}

engine::Vec2 Parralax::CameraPosition() const {
    const engine::GameObject* camera = Camera.Get();
    if (!camera) return ActualCamPos;
    const engine::Vec3 p = camera->transform().position();
    return {p.x, p.y};
}

void Parralax::FixedUpdate() {
    PastCamPos = ActualCamPos;
    ActualCamPos = CameraPosition();
    transform().Translate((PastCamPos - ActualCamPos) * Speed * engine::Time::fixedDeltaTime());
}

}  // namespace Tumblekin
