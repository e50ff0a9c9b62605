#include "match/appTimeOrCol.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tumblekin {

void appTimeOrCol::OnDisable() { time = 0; }

void appTimeOrCol::FixedUpdate() {
    time += 1;
    if (time >= kLifeSteps) TurnInto();
}

void appTimeOrCol::OnCollisionEnter2D(engine::Collision2D&) {
    TurnInto();
    time = 0;
}

void appTimeOrCol::TurnInto() {
    const engine::Vec3 here = transform().position();
    gameObject().SetActive(false);
    engine::GameObject* replacement = ObjectApparaitre.Get();
    if (!replacement) return;
    // Hidden first, so the replacement starts over (its effects replay) where it reappears.
    replacement->SetActive(false);
    replacement->transform().SetPosition(here);
    replacement->SetActive(true);
}

}  // namespace Tumblekin
