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

    // Only strike bodies of the other side (uses BlueObject/RedObject); set on the template.
    bool AttackOnlyEnnemy = false;
    // This is a side-1 weapon: with AttackOnlyEnnemy it strikes only side-2 bodies (layer 11).
    bool BlueObject = false;
    // This is a side-2 weapon: with AttackOnlyEnnemy it strikes only side-1 bodies (layer 8).
    bool RedObject = false;
    // The impact effect shown at strong hits; the effect registry's when the template sets none.
    engine::Handle<engine::GameObject> collision;
    // The other weapon's body pushed at the last weapon clash. Set at each clash (run-time state).
    engine::Handle<engine::Rigidbody2D> rbAutreCollider;
    // Misleading name ("limb"): the weapon's own body, whose speed sets how hard a strike is. Set when enabled.
    engine::Handle<engine::Rigidbody2D> Membre;
    // Knock-back factor against another weapon (a clash). Units: force per unit of strike strength.
    float chocpowerWeapon = 10.0f;
    // Knock-back factor against a head ("tete"). Units: force per unit of strike strength and of offset.
    float chocpowerTete = 10.0f;
    // Knock-back factor against a limb ("membre"); the struck torso gets 1.5 times it. Same units.
    float chocpowerMember = 10.0f;
    // Knock-back factor against a weak point ("pointfaible"). Same units as chocpowerTete.
    float chocpowerSmallMember = 10.0f;
    // Steps until the next full hit (push and re-arm); -1 when enabled, 10 after a hit. Units: physics steps.
    float TimeReCollision = 30.0f;
    // The struck fighter's lower torso (Torso2), set at each hit ("the other stickman's body").
    engine::Handle<engine::Rigidbody2D> CorpsDeAutreStick;
    // The struck fighter's health bar, set at each hit ("the other player": whoever was struck).
    engine::Handle<barre> AutreJoueur;
    // Health taken per strike before the part's factor (head /1.2, limb ×0.5, weak point /1.5). Units: bar fraction.
    float DAMAGE = 0.1f;
    // Steps until this weapon may deal damage again; -1 while it is ready, 5 after a hit. Units: physics steps.
    int TimeCollision = 0;
    // Where hit sounds play; the match camera's audio source when the template sets none.
    engine::Handle<engine::AudioSource> source;
    // First of the three weapon-on-weapon clash sounds, one drawn at random per clash.
    std::shared_ptr<engine::AudioClip> CoupArme;
    // Second weapon-on-weapon clash sound.
    std::shared_ptr<engine::AudioClip> CoupArme2;
    // Third weapon-on-weapon clash sound.
    std::shared_ptr<engine::AudioClip> CoupArme3;
    // First of the three weapon-on-body hit sounds, one drawn at random per hit.
    std::shared_ptr<engine::AudioClip> CoupStickman1;
    // Second weapon-on-body hit sound.
    std::shared_ptr<engine::AudioClip> CoupStickman2;
    // Third weapon-on-body hit sound.
    std::shared_ptr<engine::AudioClip> CoupStickman3;

    // Cap of the strike strength, ten times the weapon's speed in units/s.
    static inline const Tuned<float> kMaxStrength{"weapons", "CollisionWeapon", "maxStrength", 200.0f};
    // Cap of the strength of a weapon clash.
    static inline const Tuned<float> kClashStrengthCap{"weapons", "CollisionWeapon", "clashStrengthCap", 80.0f};
    // TimeReCollision after a full hit: steps until the next push. Units: physics steps.
    static inline const Tuned<int> kReHitSteps{"weapons", "CollisionWeapon", "reHitSteps", 10};
    // TimeCollision after a full hit: steps until the next damage. Units: physics steps.
    static inline const Tuned<int> kDamageSteps{"weapons", "CollisionWeapon", "damageSteps", 5};

    // How a strike becomes damage, in the order a reader meets the names:
    //   1. The physics world reports the touch: OnCollisionEnter2D (nothing while a match is over and not started).
    //   2. MayStrikeLayer: the side filter, AttackOnlyEnnemy with BlueObject (layer 11) or RedObject (layer 8).
    //   3. The struck fighter is the Player up the struck part's parents: CorpsDeAutreStick = its Torso2,
    //      AutreJoueur = its healthBar (a barre).
    //   4. While TimeCollision < 0: DamageForTag scales DAMAGE by the part's tag ("tete", "membre",
    //      "pointfaible"), and DealDamage (once a step at most) calls AutreJoueur->ReduceHp, which lowers
    //      barre::Hp unless the bar is Invincible.
    //   5. While TimeReCollision < 0: Knock pushes the struck part (ClashWith for a weapon), ShowImpact,
    //      a hit sound and ShowDamageFace; then TimeReCollision = 10 and TimeCollision = 5.
    // Defeat is not decided here: the bar sees Hp at 0 or below in its own step and calls HandleGameOver.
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
