/*
 * Finds the game object behind a collision, preferring the rigidbody's over the collider's, and
 * gives null when neither can be resolved; transform() follows the same choice.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

GameObject* Collision2D::gameObject() const {
    if (Rigidbody2D* body = rigidbody_.Get()) return &body->gameObject();
    if (Collider2D* shape = collider_.Get()) return &shape->gameObject();
    return nullptr;
}

Transform* Collision2D::transform() const {
    GameObject* object = gameObject();
    return object ? &object->transform() : nullptr;
}

}  // namespace engine
