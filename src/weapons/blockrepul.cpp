/*
 * Turns a sprite full green on a collision, then lowers the green a little each physics step.
 */
#include "weapons/blockrepul.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Tumblekin {

void blockrepul::Light(float intensity) const {
    engine::GameObject* lit = Bloc.Get() ? Bloc.Get() : &gameObject();
    if (auto* sprite = lit->GetComponent<engine::SpriteRenderer>()) sprite->color = {0.0f, intensity, 0.0f, 1.0f};
}

void blockrepul::OnCollisionEnter2D(engine::Collision2D& /*collision*/) {
    colorIntensity = 1.0f;
    Light(1.0f);
}

void blockrepul::FixedUpdate() {
    // The fade ends at about 0.1, so a faint green stays instead of black.
    if (colorIntensity <= 0.1f) return;
    colorIntensity -= 0.05f;
    Light(colorIntensity);
}

}  // namespace Tumblekin
