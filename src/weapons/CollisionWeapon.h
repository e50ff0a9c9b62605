#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace Tumblekin {

class barre;

// The hit model on every weapon head, projectile and harmful object: when its shape starts
// touching a fighter it takes health according to the part struck, pushes the part away, shows
// the impact effect and plays a hit sound. The two re-hit timers keep one swing from hitting many
// times: after a full hit, 5 steps of nothing, then 5 steps of damage without push, then a full
// hit again from the 11th step.
class CollisionWeapon : public engine::Component {
public:
    const char* TypeName() const override { return "CollisionWeapon"; }

    bool AttackOnlyEnnemy = false;
    bool BlueObject = false;
    bool RedObject = false;
    engine::Handle<engine::GameObject> collision;
    engine::Handle<engine::Rigidbody2D> rbAutreCollider;
    engine::Handle<engine::Rigidbody2D> Membre;
    float chocpowerWeapon = 10.0f;
    float chocpowerTete = 10.0f;
    float chocpowerMember = 10.0f;
    float chocpowerSmallMember = 10.0f;
    float TimeReCollision = 30.0f;
    engine::Handle<engine::Rigidbody2D> CorpsDeAutreStick;
    engine::Handle<barre> AutreJoueur;
    float DAMAGE = 0.1f;
    int TimeCollision = 0;
    engine::Handle<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> CoupArme;
    std::shared_ptr<engine::AudioClip> CoupArme2;
    std::shared_ptr<engine::AudioClip> CoupArme3;
    std::shared_ptr<engine::AudioClip> CoupStickman1;
    std::shared_ptr<engine::AudioClip> CoupStickman2;
    std::shared_ptr<engine::AudioClip> CoupStickman3;

    static inline const Tuned<float> kMaxStrength{"weapons", "CollisionWeapon", "maxStrength", 200.0f};
    static inline const Tuned<float> kClashStrengthCap{"weapons", "CollisionWeapon", "clashStrengthCap", 80.0f};
    static inline const Tuned<int> kReHitSteps{"weapons", "CollisionWeapon", "reHitSteps", 10};
    static inline const Tuned<int> kDamageSteps{"weapons", "CollisionWeapon", "damageSteps", 5};

    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(engine::Collision2D& collision2D) override;

    // The side filter: whether a body on `layer` may be struck at all.
    bool MayStrikeLayer(int layer) const;
    // What a strike on a part with this tag takes from the health bar (0 for untagged parts).
    float DamageForTag(const std::string& tag) const;

private:
    void IgnoreOwnWielder();
    void DealDamage(float damage);
    void TakeRegistryEffect(bool reparent);
    float Knock(const std::string& tag, engine::Collision2D& collision2D, engine::Vec2 point, float strength);
    void ClashWith(engine::Collision2D& collision2D, engine::Vec2 point, float strength);
    void PushPart(engine::Rigidbody2D* part, engine::Vec2 point, float strength, float factor);
    void ShowImpact(engine::Vec2 point);
    void PlayOneOf(const std::shared_ptr<engine::AudioClip>& a, const std::shared_ptr<engine::AudioClip>& b,
                   const std::shared_ptr<engine::AudioClip>& c);
    void ShowDamageFace(int layer) const;
    engine::Vec3 WeaponPosition() const;

    long lastDamageStep_ = -1;
};

}  // namespace Tumblekin
