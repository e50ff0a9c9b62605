#include "fighters/CopieSprite.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<CopieSprite> kCopieSprite(
    "CopieSprite", [](auto& f) { f.Field("SpriteCopie", &CopieSprite::SpriteCopie); });

}  // namespace

void CopieSprite::Update() {
    auto* own = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* copied = SpriteCopie.Get();
    if (own && copied) own->SetEnabled(copied->isVisible());
}

}  // namespace Tumblekin
