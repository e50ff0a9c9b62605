#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace Tumblekin {

// What portals, teleports and shocks do to a whole fighter: find it from a part that was touched,
// switch all its shapes off or on, and reach every body of it.
class FighterParts {
public:
    using ShapeFilter = std::function<bool(const engine::Collider2D&)>;

    // The fighter a part belongs to: the object with the `Player`, else the part's parent object.
    static engine::GameObject* FighterOf(engine::GameObject& part);
    // Switches every collision shape below the fighter (that `keep` does not exclude); a non-empty
    // `logLine` is written once per shape.
    static void SetShapes(engine::GameObject& fighter, bool on, const char* logLine = "",
                          const ShapeFilter& keep = nullptr);
    // Every body below the fighter, without the `teleportable` ones.
    static std::vector<engine::Rigidbody2D*> Bodies(engine::GameObject& fighter);
    static bool IsTeleportable(const engine::GameObject& object);
    // A foot that is moved away loses its standing flag.
    static void ClearFootFlag(engine::Rigidbody2D& body);
    // Moves every listed body at once so that `reference` lands on `point` and the others keep
    // their places around it: a fighter sent away arrives whole, with every hinge still closed.
    static void MoveAll(const std::vector<engine::Rigidbody2D*>& bodies, const engine::Rigidbody2D& reference,
                        engine::Vec2 point);
    // The body a whole fighter is moved by: its lower torso, or the first listed body.
    static const engine::Rigidbody2D* Centre(engine::GameObject& fighter, const std::vector<engine::Rigidbody2D*>& bodies);
};

}  // namespace Tumblekin
