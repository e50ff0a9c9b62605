/*
 * Drives the bubble's scale through one activation. OnEnable resets it to the base size,
 * FixedUpdate grows it, and both contact callbacks pass weapon hits to TakeHit.
 */
#include "fighters/BouclierAbility.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "fighters/ContactObject.h"

namespace Tumblekin {

// The base size is taken before the first switch-on, so the first bubble grows from it too.
void BouclierAbility::Awake() {
    if (baseTaken_) return;
    sizeBase = transform().localScale().x;
    baseTaken_ = true;
}

void BouclierAbility::OnEnable() {
    // Awake may not have run yet; its guard makes the repeat harmless and keeps a shrunken bubble
    // from becoming the new base.
    Awake();
    size = sizeBase;
    ApplySize();
    attackedShield = false;
    reachMaxSize = false;
}

void BouclierAbility::FixedUpdate() {
    if (size < sizeMax && !attackedShield) {
        size += growFactor;
        ApplySize();
    }
    // With sizeMax 6 the limit is 5, so steps of 0.5 from 1 pass it at 5.5. The flag then stays
    // set while hits shrink the bubble.
    if (size > sizeMax / 1.2f) reachMaxSize = true;
}

void BouclierAbility::OnCollisionEnter2D(engine::Collision2D& collision) {
    const engine::GameObject* other = ContactObject::Of(collision);
    if (other && other->CompareTag("arme")) TakeHit();
}

void BouclierAbility::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("arme")) TakeHit();
}

void BouclierAbility::TakeHit() {
    if (!reachMaxSize) return;
    attackedShield = true;
    if (size > 0.0f) {
        size -= 1.0f;
        ApplySize();
    }
}

void BouclierAbility::ApplySize() { transform().SetLocalScale({size, size, size}); }

}  // namespace Tumblekin
