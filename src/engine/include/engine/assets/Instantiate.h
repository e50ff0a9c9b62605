#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Template;
class Transform;

// Builds a new object tree from a template under `parent` (a root when null).
// Every field and every reference inside the copy is set before the first hook
// runs, and references inside the template point into the copy. Returns the root,
// or null when the template is not ready (the error is logged).
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
// The same, with the copy's root placed at a world position and rotation (degrees).
GameObject* Instantiate(const Template& source, Vec2 position, float rotation, Transform* parent = nullptr);

// Copies a live object and its children: every registered field is copied, and
// references to objects or components inside the copied tree point into the copy
// (references to anything outside stay as they are).
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vec2 position, float rotation, Transform* parent = nullptr);

}  // namespace engine
