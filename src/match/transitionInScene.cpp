#include "match/transitionInScene.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<transitionInScene> kTransitionInScene("transitionInScene", [](auto& f) {
    f.Field("Transparent", &transitionInScene::Transparent)
        .Field("SpeedTrans", &transitionInScene::SpeedTrans)
        .Field("Transition", &transitionInScene::Transition)
        .Field("OneTime", &transitionInScene::OneTime);
});

}  // namespace

void transitionInScene::OnEnable() { Transition = true; }

void transitionInScene::Start() { Transition = OneTime; }

void transitionInScene::FixedUpdate() {
    if (Transition) {
        Transparent = std::min(1.0f, Transparent + SpeedTrans);
        if (!OneTime && Transparent + SpeedTrans > kFlashPeak) Transition = false;
    } else {
        Transparent = std::max(0.0f, Transparent - SpeedTrans);
    }
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = sprite->color.WithAlpha(Transparent);
}

}  // namespace Tumblekin
