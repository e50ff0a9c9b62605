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

    engine::Handle<PlayerDirection> MouvementAi;
    bool HasTouch = false;
    engine::Handle<engine::Rigidbody2D> rb;
    float angleRot = 0.0f;
    int time = 0;
    engine::Handle<engine::GameObject> yeuxNormal;
    engine::Handle<engine::GameObject> yeuxMort;
    engine::Handle<barre> JoueurVIe;

    static inline const Tuned<float> kMaxSpeed{"fighters", "Ai_HP", "maxSpeed", 7.5f};
    static inline const Tuned<float> kSpeedUp{"fighters", "Ai_HP", "speedUp", 0.5f};
    static inline const Tuned<float> kContactDamage{"fighters", "Ai_HP", "contactDamage", 0.3f};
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
