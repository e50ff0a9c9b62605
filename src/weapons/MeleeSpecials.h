#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Tumblekin {

class CustomEffectsManager;
class Player;

// The small moves that the timed and random specials repeat: showing and hiding the pieces of a
// weapon, painting its indicator, freezing a body for the length of a special, and throwing an
// effect object from the weapon.
class MeleeSpecials {
public:
    using Object = engine::Handle<engine::GameObject>;

    static void Show(engine::GameObject* object, bool shown);
    static void Show(const Object& object, bool shown) { Show(object.Get(), shown); }
    static bool IsActive(const Object& object);
    static void Paint(engine::SpriteRenderer* sprite, engine::Color colour);
    static void FreezeRotation(engine::Rigidbody2D* body, bool frozen);
    static void ClearConstraints(engine::Rigidbody2D* body);
    // Impulses on the object's own body: in the world frame, or in the object's own frame.
    static void Impulse(engine::GameObject* object, engine::Vec2 impulse);
    static void RelativeImpulse(engine::GameObject* object, engine::Vec2 impulse);
    static void StopBody(engine::GameObject* object);
    // Moves along the object's own x axis.
    static void MoveAlongOwnX(engine::GameObject* object, float distance);
    // Places the object at the weapon (position and rotation) and switches it on.
    static void FireFrom(engine::GameObject* object, const engine::Transform& weapon);

    // The human fighter's weapons take the registry's object in place of their own when it has one.
    static void TakeFromRegistry(Object& field, const Object& registryObject);
    static void TakeFromRegistry(std::vector<Object>& field, const std::vector<Object>& registryObjects);
    static CustomEffectsManager* Registry();
    // The fighter's own object, the one that carries its `Player`, or null without a fighter.
    // Effects kept here go with the fighter when it is removed, wherever the fighter itself sits
    // (the shop's preview fighter hangs below the game manager, which outlives every scene).
    static engine::Transform* FighterRoot(Player* fighter);
    // A second piece of a two-handed or two-footed weapon: moved so that its hinge sits at the
    // end of the limb, jointed to it and switched on.
    static void AttachToLimb(engine::HingeJoint2D& hinge, engine::Rigidbody2D* limb);
    // World angle of an aim in degrees (0 along +x).
    static float AimAngle(engine::Vec2 aim);
};

}  // namespace Tumblekin
