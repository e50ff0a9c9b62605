#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace Tumblekin {

class PlayerDirection;
class barre;

// The simple survival attacker: homes in on the human fighter and dies on its first contact,
// hurting the human when it touches a body and crediting a kill when a weapon gets it.
class Ai_HP : public engine::Component {
public:
    const char* TypeName() const override { return "Ai_HP"; }

    // The attacker's own steering, a computer PlayerDirection that homes in on the human fighter.
    engine::Handle<PlayerDirection> MouvementAi;
    // True once the attacker has struck or been struck: it is then dead and plays its death.
    bool HasTouch = false;
    // The attacker's own body, looked up on start.
    engine::Handle<engine::Rigidbody2D> rb;
    // Turn taken off the sprite so that its face points along the aim. Units: degrees.
    float angleRot = 0.0f;
    // Ticks left before a dead attacker disappears. Units: facing ticks (0.4 game seconds each), not physics steps.
    int time = 0;
    // The eyes shown while the attacker lives.
    engine::Handle<engine::GameObject> yeuxNormal;
    // The eyes shown once it is dead.
    engine::Handle<engine::GameObject> yeuxMort;
    // The human fighter's health bar: the one this attacker hurts on contact and credits kills to.
    engine::Handle<barre> JoueurVIe;

    // Top steering speed the attackers reach as the run goes on. Units: world units per second.
    static inline const Tuned<float> kMaxSpeed{"fighters", "Ai_HP", "maxSpeed", 7.5f};
    // Speed an attacker gains each time it comes back, up to kMaxSpeed. Units: world units per second.
    static inline const Tuned<float> kSpeedUp{"fighters", "Ai_HP", "speedUp", 0.5f};
    // Health taken from the human when an attacker touches a body. Units: health-bar fraction (1 = full bar).
    static inline const Tuned<float> kContactDamage{"fighters", "Ai_HP", "contactDamage", 0.3f};
    // Facing ticks a dead attacker stays on screen. Units: ticks of 0.4 game seconds.
    static inline const Tuned<int> kDeathTicks{"fighters", "Ai_HP", "deathTicks", 3};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    // The contact rules by what was touched (tests call it directly).
    void Touch(const engine::GameObject& other);
    void FacingTick();

private:
    void Die();
    void ShowEyes(bool alive);
};

}  // namespace Tumblekin
