#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "weapons/EffectObjects.h"
#include "weapons/WeaponBase.h"

namespace engine {
class AudioClip;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace Tumblekin {

// The ranged and launching weapons run the standard cycle in their own order: each says what it
// counts, when it may be armed, what a release does (several play their own sound or none) and
// what follows in the same step. A fired object is placed at the weapon and pushed in its own frame.
class RangedWeapon : public WeaponBase {
public:
    void FixedUpdate() override;

    // One step of this weapon's cycle without the match gate (tests call it directly).
    virtual void RunCycle();

protected:
    // Counters beyond `timeFirsAtt` += 1 and `Cooldown` -= 1, and what runs right after them.
    virtual void Counters();
    // Whether the trigger may run in this step (the standard gate is the cooldown).
    virtual bool TriggerOpen() const { return Cooldown <= 0; }
    // The release: by default the special's cooldown, its sound and the special.
    virtual void Release();
    // What runs after the trigger and the release, with this step's aim.
    virtual void AfterTrigger(engine::Vec2 /*aim*/) {}
    // Strength of the arm force (most members use `maniment`).
    virtual float ArmStrength() const { return maniment; }
    void PushArm(engine::Vec2 aim);

    // Fires `object`: placed at the weapon (optionally turned about z and moved along its own y),
    // switched on, and given `impulse` in its own frame.
    static void Launch(engine::GameObject* object, const engine::Transform& from, engine::Vec2 impulse,
                       float turnDegrees = 0.0f, float alongY = 0.0f);
    // Moves the weapon's body through the next step by `delta`.
    void MoveBy(engine::Vec2 delta) const;
    void ClearConstraints() const;
    void FreezeRotation() const;
    // Re-parents every member of a pool to the weapon's parent.
    void MakeSiblings(const EffectObjects::Pool& pool) const;
    void MakeSibling(engine::GameObject* object) const;
};

}  // namespace Tumblekin
