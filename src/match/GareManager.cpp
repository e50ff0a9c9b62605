/*
 * Colours two warning lights on each update, pairing each with its own train and leaving a light
 * alone when its train, object or sprite is missing.
 */
#include "match/GareManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace Tumblekin {

void GareManager::Update() {
    ShowWarning(Train1, AlarmeHaut);
    ShowWarning(Train2, AlarmeBas);
}

void GareManager::ShowWarning(const engine::Handle<engine::GameObject>& train,
                              const engine::Handle<engine::GameObject>& light) {
    const engine::GameObject* trainObject = train.Get();
    engine::GameObject* lightObject = light.Get();
    if (!trainObject || !lightObject) return;
    auto* sprite = lightObject->GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    // Both sides of x = 0 count alike: with a distance of 80, trains at 80 and -80 are still near,
    // and one at 80.5 is far.
    const bool far = std::fabs(trainObject->transform().position().x) > kWarningDistance;
    sprite->color = far ? kClearLight : kWarningLight;
}

}  // namespace Tumblekin
