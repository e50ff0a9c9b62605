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

    // Reserved motor settings; nothing reads them.
    engine::JointMotor2D jambe1;  // reserved
    // The other thigh of the same fighter.
    engine::Handle<engine::GameObject> jambe2;
    // This thigh's body.
    engine::Handle<engine::Rigidbody2D> rb;
    // The other thigh's behaviour, looked up from jambe2 on start.
    engine::Handle<Jambe> autrejambe;
    // This thigh's hinge angle, sampled at the start of each step; the other thigh reads it. Units: degrees.
    float anglejambe = 0.0f;
    // Reserved; nothing reads it.
    float MaxSpeed = 0.0f;  // reserved
    // Which way the thigh swings now: +1 or -1.
    float direction = 1.0f;
    // Reserved; shared by every thigh, nothing reads it.
    static inline bool moove1 = false;  // reserved
    // Reserved; nothing reads it.
    float POWER = 0.0f;  // reserved
    // Gait phase, 1 or 2 (the template picks the first).
    int state = 1;
    // Steps since the gait last reset. Units: physics steps (0.02 s).
    int time = 0;
    // Despite its name ("arm direction"), the object carrying the fighter's PlayerDirection.
    engine::Handle<engine::GameObject> DirectionBras;
    // The fighter's steering, looked up from DirectionBras on start.
    engine::Handle<PlayerDirection> BrasMove;
    // Swing speed (the boot weapon raises it). Units: degrees per second.
    float revSpeed = 400.0f;
    // Right-footed flag; it changes nothing in the gait.
    bool droitier = false;
    // The foot below this thigh; its hinge limits are driven from here.
    engine::Handle<engine::GameObject> pied;
    // Aim the sword and hammer copy in every step to steer the legs; zero for other weapons. Units: aim vector.
    engine::Vec2 WeaponMoove;

    void Start() override;
    void FixedUpdate() override;

private:
    void LimitFoot(engine::Vec2 aim, engine::Vec2 weaponAim);
    void StepGait(float ownAngle, engine::Vec2 aim, engine::Vec2 weaponAim);
};

}  // namespace Tumblekin
