#include "match/TransisionScene.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<TransisionScene> kTransisionScene("TransisionScene", [](auto& f) {
    f.Field("Transparent", &TransisionScene::Transparent)
        .Field("SpeedTrans", &TransisionScene::SpeedTrans)
        .Field("Transition", &TransisionScene::Transition);
});

}  // namespace

void TransisionScene::OnEnable() { Transition = true; }

void TransisionScene::Start() { Transition = false; }

void TransisionScene::FixedUpdate() {
    Transparent = Transition ? std::min(1.0f, Transparent + SpeedTrans) : std::max(0.0f, Transparent - SpeedTrans);
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color{0.0f, 0.0f, 0.0f, Transparent};
}

}  // namespace Tumblekin
