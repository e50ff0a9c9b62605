/*
 * Raises a mountain and its solid shape where this object first collides. Start moves both parts
 * up to this object's own parent, because as its children they would vanish when the collision
 * switches it off.
 */
#include "weapons/MontagneApp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "weapons/EffectObjects.h"

namespace Tumblekin {

void MontagneApp::Start() {
    engine::Transform* parent = transform().parent();
    for (engine::GameObject* part : {Montagne.Get(), MontagneCollision.Get()})
        if (part) part->transform().SetParent(parent, true);
    if (engine::GameObject* mountain = Montagne.Get()) mountain->transform().SetRotation(0.0f);
}

void MontagneApp::OnCollisionEnter2D(engine::Collision2D& /*collision*/) {
    const engine::Vec3 here = transform().position();
    engine::GameObject* mountain = Montagne.Get();
    EffectObjects::RestartAt(mountain, here);
    if (engine::GameObject* solid = MontagneCollision.Get()) {
        // Switched off while it is moved and turned, so that it is enabled afresh at the landing
        // point.
        solid->SetActive(false);
        solid->transform().SetPosition(here);
        if (mountain) solid->transform().SetRotation(mountain->transform().rotation());
        solid->SetActive(true);
    }
    gameObject().SetActive(false);
}

}  // namespace Tumblekin
