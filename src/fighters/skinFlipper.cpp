/*
 * Mirrors an accessory by the sign of its x scale, depending on the side of its target it stands
 * on. Update searches for a target just while it has none, so a choice holds until its handle
 * stops resolving.
 */
#include "fighters/skinFlipper.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Player.h"
#include "match/GameBegin.h"

namespace Tumblekin {

void skinFlipper::Start() { initialScale = transform().localScale(); }

void skinFlipper::Update() {
    engine::Transform* facing = target.Get();
    if (!facing) {
        FindTarget();
        return;
    }
    // Standing at the same x as the target counts as not past it and keeps the starting scale.
    const bool pastTarget = transform().position().x > facing->position().x;
    transform().SetLocalScale({pastTarget ? -initialScale.x : initialScale.x, initialScale.y, initialScale.z});
}

// The human's accessory faces the nearest opponent; an opponent's faces the human.
void skinFlipper::FindTarget() {
    GameBegin* arena = GameBegin::instance.Get();
    if (!arena) return;
    const bool onHuman = transform().root()->gameObject().CompareTag("Player1");
    if (!onHuman) {
        Player* human = arena->Player1.Get();
        if (human && human->Torso2) target = &human->Torso2->transform();
        return;
    }
    const engine::Vec3 own = transform().position();
    float nearest = 0.0f;
    engine::Transform* best = nullptr;
    for (auto& handle : arena->activeStickmanEnemies) {
        Player* opponent = handle.Get();
        if (!opponent) continue;
        engine::Transform* root = opponent->transform().root();
        const float distance = (root->position() - own).Length();
        // A tie keeps the opponent listed first.
        if (!best || distance < nearest) {
            best = root;
            nearest = distance;
        }
    }
    // With no opponent this stays null, and the next Update searches again.
    target = best;
}

}  // namespace Tumblekin
