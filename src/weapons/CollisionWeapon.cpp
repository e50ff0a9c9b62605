/*
 * Turns a collision between a weapon and a fighter's part into damage, knock-back, sound and a
 * visible impact. Each new touch passes a match check and a side filter, then damage and push are
 * gated separately by two step counters that FixedUpdate lowers and a full hit sets again. Damage
 * goes first and depends on DAMAGE and the part's tag; the push starts from the weapon's speed and
 * is reworked at each contact point. The struck fighter's torso and health bar are stored in
 * members before either stage, because Knock and DealDamage read them from there.
 */
#include "weapons/CollisionWeapon.h"

#include <algorithm>
#include <string>
#include "engine/core/Time.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/CustomExpressionEnemy.h"
#include "fighters/CustomExpressionPlayer.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"
#include "fighters/barre.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/MeleeSpecials.h"
#include "state/LayerByName.h"

namespace Tumblekin {
namespace {

// References rather than copies, so the layer values are read when compared and not during static
// initialisation.
const LayerByName& kSide1Body = LayerByName::kSideOneBody;
const LayerByName& kSide2Body = LayerByName::kSideTwoBody;

engine::Vec2 Flat(engine::Vec3 v) { return v.xy(); }

}  // namespace

void CollisionWeapon::OnEnable() {
    Membre = GetComponent<engine::Rigidbody2D>();
    // Negative means ready, so the first touch after enabling is a full hit whatever the timers
    // held before.
    TimeReCollision = -1.0f;
    TimeCollision = -1;
    if (!source) source = EffectObjects::CameraAudioSource();
    Player* wielder = GetComponentInParent<Player>(true);
    if (!wielder) {
        engine::Log::Warning(gameObject().name + " has no player parent");
        return;
    }
    IgnoreOwnWielder();
    if (!collision) TakeRegistryEffect(true);
}

void CollisionWeapon::IgnoreOwnWielder() {
    Player* wielder = GetComponentInParent<Player>(true);
    if (!wielder) return;
    // Pairs every collider of the weapon with every collider of its wielder, inactive ones
    // included, so that parts switched on later are covered too.
    for (engine::Collider2D* own : GetComponentsInChildren<engine::Collider2D>(true))
        for (const auto& part : wielder->AllRigidbodyColliders)
            if (engine::Collider2D* shape = part.Get()) engine::Physics2D::IgnoreCollision(own, shape, true);
}

// The registry's effect is one object shared by the weapons that take it, so with reparent the
// latest caller decides which fighter it hangs under. Without a registry effect, collision stays
// unset and ShowImpact does nothing.
void CollisionWeapon::TakeRegistryEffect(bool reparent) {
    engine::GameObject* effect = CustomEffectsManager::ImpactEffect();
    if (!effect) return;
    collision = effect;
    if (!reparent) return;
    if (Player* wielder = GetComponentInParent<Player>(true))
        effect->transform().SetParent(MeleeSpecials::FighterRoot(wielder), true);
}

void CollisionWeapon::FixedUpdate() {
    TimeReCollision -= 1.0f;
    TimeCollision -= 1;
}

bool CollisionWeapon::MayStrikeLayer(int layer) const {
    if (!AttackOnlyEnnemy) return true;
    return (BlueObject && layer == kSide2Body) || (RedObject && layer == kSide1Body);
}

float CollisionWeapon::DamageForTag(const std::string& tag) const {
    // With DAMAGE at 0.1 a weak point costs about 0.067, a limb 0.05 and a head about 0.083.
    // Another weapon ("arme") falls through to 0, which DealDamage ignores.
    if (tag == "pointfaible") return DAMAGE / 1.5f;
    if (tag == "membre") return DAMAGE * 0.5f;
    if (tag == "tete") return DAMAGE / 1.2f;
    return 0.0f;
}

void CollisionWeapon::OnCollisionEnter2D(engine::Collision2D& collision2D) {
    if (CustomGameManager* manager = CustomGameManager::Existing();
        manager && !manager->gameStarted && manager->isGameOver)
        return;
    engine::GameObject* other = collision2D.gameObject();
    if (!other || !MayStrikeLayer(other->layer())) return;
    Player* struck = other->GetComponentInParent<Player>(true);
    if (!struck) return;
    CorpsDeAutreStick = struck->Torso2;
    AutreJoueur = struck->healthBar;
    const engine::Vec2 velocity = Membre ? Membre->velocity() : engine::Vec2{};

    const std::string tag = other->tag;
    // Damage has its own gate ahead of the push gate, so a touch may hurt while the push is still
    // waiting. Such a touch leaves both timers as they are.
    if (TimeCollision < 0) DealDamage(DamageForTag(tag));
    if (TimeReCollision >= 0.0f) return;
    if (!collision) TakeRegistryEffect(false);

    // A speed of 12 gives 120, and a speed of 25 gives 250, cut to 200 by the default cap. A
    // weapon without a body counts as still and gives 0.
    float strength = std::min(10.0f * velocity.Length(), kMaxStrength.Get());
    const bool knownPart = tag == "arme" || tag == "pointfaible" || tag == "membre" || tag == "tete";
    if (knownPart) {
        // Strength is carried from one contact to the next, so a second contact starts from the
        // first one's result. On a limb, 100 becomes 40 at the first contact and about 23.3 at the
        // second.
        for (const auto& contact : collision2D.contacts()) strength = Knock(tag, collision2D, contact.point, strength);
        ShowDamageFace(other->layer());
    }
    // Set for unknown tags as well, so touching an untagged part of a fighter also starts the
    // waiting time.
    TimeReCollision = static_cast<float>(kReHitSteps);
    TimeCollision = kDamageSteps;
}

// A blade pressed into a fallen fighter starts touching several limbs in one step; that is still
// one blow, so a step deals damage at most once.
void CollisionWeapon::DealDamage(float damage) {
    // The mark belongs to this weapon, so two weapons can both deal damage in the same step. It is
    // written only after the bar is found, so a fighter without a bar does not use up the step.
    if (damage <= 0.0f || lastDamageStep_ == engine::Time::fixedStepCount()) return;
    barre* bar = AutreJoueur.Get();
    if (!bar) return;
    bar->ReduceHp(damage);
    lastDamageStep_ = engine::Time::fixedStepCount();
}

float CollisionWeapon::Knock(const std::string& tag, engine::Collision2D& collision2D, engine::Vec2 point,
                             float strength) {
    if (tag == "arme") {
        ClashWith(collision2D, point, strength);
        // Must stay the same formula as raised in ClashWith: that method pushes with the value,
        // this line hands it to the next contact. A strength of 20 becomes 50, and 70 is held at
        // the default cap of 80.
        return std::min(strength + 30.0f, kClashStrengthCap.Get());
    }
    PlayOneOf(CoupStickman1, CoupStickman2, CoupStickman3);
    engine::Rigidbody2D* part = collision2D.rigidbody();
    if (tag == "pointfaible") {
        strength = (strength + 125.0f) / 3.0f;
        if (strength > 5.0f) ShowImpact(point);
        PushPart(part, point, strength, chocpowerSmallMember);
    } else if (tag == "membre") {
        strength = std::min((strength + 30.0f) / 3.0f, 40.0f);
        if (strength > 5.0f) ShowImpact(point);
        PushPart(part, point, strength, chocpowerMember);
        // The torso also takes the blow, so a struck limb moves the whole fighter and not just
        // itself.
        PushPart(CorpsDeAutreStick.Get(), point, strength, chocpowerMember * 1.5f);
    } else {
        strength = (strength + 150.0f) / 3.0f;
        if (strength > 5.0f) ShowImpact(point);
        PushPart(part, point, strength, chocpowerTete);
    }
    return strength;
}

// A clash jars the human fighter's weapon arm, whoever struck whom: the stun is read from the
// strength before the clash raises it.
void CollisionWeapon::ClashWith(engine::Collision2D& collision2D, engine::Vec2 point, float strength) {
    if (GameBegin* arena = GameBegin::instance.Get())
        if (Player* human = arena->Player1.Get())
            if (PlayerDirection* steering = human->playerDirection.Get()) steering->stunBras = strength * 0.5f;
    const float raised = std::min(strength + 30.0f, kClashStrengthCap.Get());
    if (raised > 15.0f) ShowImpact(point);
    const engine::Vec3 offset = engine::Vec3(point.x, point.y, 0.0f) - WeaponPosition();
    const float length = offset.Length();
    // A contact on the pivot itself has no direction; the zero vector avoids a division by zero
    // and leaves the other weapon unpushed.
    const engine::Vec3 unit = length < 1e-5f ? engine::Vec3{} : offset * (1.0f / length);
    rbAutreCollider = collision2D.rigidbody();
    if (engine::Rigidbody2D* otherWeapon = rbAutreCollider.Get())
        otherWeapon->AddForce(Flat(unit) * (raised * chocpowerWeapon));
    PlayOneOf(CoupArme, CoupArme2, CoupArme3);
}

// The offset from the weapon's pivot is not normalised: a contact far out on the blade pushes harder.
void CollisionWeapon::PushPart(engine::Rigidbody2D* part, engine::Vec2 point, float strength, float factor) {
    if (!part) return;
    part->AddForce((point - Flat(WeaponPosition())) * (strength * factor));
}

void CollisionWeapon::ShowImpact(engine::Vec2 point) {
    engine::GameObject* effect = collision.Get();
    // An effect still showing is left to finish, so of several contacts in one hit only the first
    // places it.
    if (!effect || effect->activeInHierarchy()) return;
    EffectObjects::RestartAt(effect, {point.x, point.y, 0.0f});
}

void CollisionWeapon::PlayOneOf(const std::shared_ptr<engine::AudioClip>& a,
                                const std::shared_ptr<engine::AudioClip>& b,
                                const std::shared_ptr<engine::AudioClip>& c) {
    const int k = engine::Random::Of(engine::Random::Stream::Audio).Range(0, 3);
    EffectObjects::PlaySound(source.Get(), k == 0 ? a : k == 1 ? b : c);
}

void CollisionWeapon::ShowDamageFace(int layer) const {
    if (layer == kSide1Body) {
        if (CustomExpressionPlayer* face = CustomExpressionPlayer::instance.Get())
            face->ChangeCurrentState(EmotionalState::Damage);
    } else if (layer == kSide2Body) {
        if (CustomExpressionEnemy* face = CustomExpressionEnemy::instance.Get())
            face->ChangeCurrentState(EmotionalState::Damage);
    }
}

engine::Vec3 CollisionWeapon::WeaponPosition() const { return transform().position(); }

}  // namespace Tumblekin
