#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace Tumblekin {

class PlayerDirection;

// A thigh: swings in a scissor gait with the other thigh, walking the figure towards the
// horizontal part of the aim, and bends the knee below it the way the fighter travels.
class Jambe : public engine::Component {
public:
    const char* TypeName() const override { return "Jambe"; }

    engine::JointMotor2D jambe1;  // reserved
    engine::Handle<engine::GameObject> jambe2;
    engine::Handle<engine::Rigidbody2D> rb;
    engine::Handle<Jambe> autrejambe;
    float anglejambe = 0.0f;
    float MaxSpeed = 0.0f;  // reserved
    float direction = 1.0f;
    static inline bool moove1 = false;  // reserved
    float POWER = 0.0f;  // reserved
    int state = 1;
    int time = 0;
    engine::Handle<engine::GameObject> DirectionBras;
    engine::Handle<PlayerDirection> BrasMove;
    float revSpeed = 400.0f;
    bool droitier = false;
    engine::Handle<engine::GameObject> pied;
    engine::Vec2 WeaponMoove;

    void Start() override;
    void FixedUpdate() override;

private:
    void LimitFoot(engine::Vec2 aim, engine::Vec2 weaponAim);
    void StepGait(float ownAngle, engine::Vec2 aim, engine::Vec2 weaponAim);
};

}  // namespace Tumblekin
