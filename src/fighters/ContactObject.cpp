/*
 * Prefers the object of the collider that was struck and falls back to the collision's own object;
 * callers check for null.
 */
#include "fighters/ContactObject.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace Tumblekin {

engine::GameObject* ContactObject::Of(const engine::Collision2D& collision) {
    if (engine::Collider2D* shape = collision.collider()) return &shape->gameObject();
    return collision.gameObject();
}

}  // namespace Tumblekin
