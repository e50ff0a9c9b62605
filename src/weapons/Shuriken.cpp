/*
 * Counts releases in NumberShuriken to choose between throwing the star and the finale dash. The
 * finale changes the arm strength, the weapon's collider and the fighter's ghost mode together,
 * and Counters undoes them through EndFinale when FireCooldown runs low. Cooldown and FireCooldown
 * run side by side, one for the next release and one for the dash.
 */
#include "weapons/Shuriken.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/Player.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/GhostMode.h"
#include "weapons/WeaponFields.h"
#include "state/Tuned.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<Shuriken> kShuriken("Shuriken", [](auto& f) {
    DescribeWeaponFields<Shuriken>(f);
    f.Field("Montagne", &Shuriken::Montagne)
        .Field("PlayerParent", &Shuriken::PlayerParent)
        .Field("NumberShuriken", &Shuriken::NumberShuriken)
        .Field("FireCooldown", &Shuriken::FireCooldown)
        .Field("FireCooldownIndic", &Shuriken::FireCooldownIndic)
        .Field("fire", &Shuriken::fire)
        .Field("PowerAbilityUltime", &Shuriken::PowerAbilityUltime);
});

const Tuned<float> kStarImpulse{"weapons", "Shuriken", "starImpulse", 21.0f};
const Tuned<float> kDashImpulse{"weapons", "Shuriken", "dashImpulse", 50.0f};

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* target = object.Get()) target->SetActive(on);
}

}  // namespace

void Shuriken::TakeRegistryEffects() {
    if (CustomEffectsManager* registry = CustomEffectsManager::instance.Get(); registry && registry->shuriken)
        Montagne = registry->shuriken;
}

void Shuriken::Start() {
    RangedWeapon::Start();
    MakeSibling(Montagne.Get());
    // Ghost mode covers the whole fighter, whatever holder the weapon sits in.
    // Ghost mode covers the whole fighter, whatever holder the weapon sits in; weapons keep their layer.
    if (Player* fighter = Wielder()) PlayerParent = &fighter->gameObject();
}

void Shuriken::Counters() {
    RangedWeapon::Counters();
    // True in one step per countdown, so the indicator is switched on once: the ready symbol
    // before a star, FireCooldownIndic before the finale.
    if (Cooldown == 0) {
        if (NumberShuriken < kStarsBeforeFinale) {
            if (engine::SpriteRenderer* symbol = symboleUlt.Get()) symbol->SetEnabled(true);
        } else {
            Show(FireCooldownIndic, true);
        }
    }
    if (FireCooldown > 0) {
        const int before = FireCooldown;
        FireCooldown -= 1;
        // With 120 steps the finale ends on the 118th, when the Cooldown of 125 is down to 7, so
        // it is over before the next release can be armed. kFinaleSteps must be at least 3 for
        // EndFinale to run.
        if (before == 3) EndFinale();
    }
}

void Shuriken::Release() {
    // StartFinale overwrites this with its own longer cooldown. Counts of 0, 1 and 2 throw a star;
    // 3 starts the finale.
    Cooldown = kThrowCooldown;
    if (NumberShuriken < kStarsBeforeFinale) ThrowStar();
    else StartFinale();
}

void Shuriken::ThrowStar() {
    PlaySound(PowerAbility);
    if (engine::SpriteRenderer* symbol = symboleUlt.Get()) symbol->SetEnabled(false);
    if (engine::GameObject* star = Montagne.Get()) {
        // Launched with no impulse, because Launch pushes in the object's own frame and the star
        // is turned by 180 degrees; the throw below follows Power in world axes instead.
        Launch(star, transform(), {}, 180.0f);
        if (auto* body = star->GetComponent<engine::Rigidbody2D>()) {
            body->AddForce(Power * kStarImpulse, engine::ForceMode2D::Impulse);
            body->AddTorque(static_cast<float>(engine::Random::Range(-200, 200)), engine::ForceMode2D::Impulse);
        }
    }
    NumberShuriken += 1;
}

void Shuriken::StartFinale() {
    PlaySound(PowerAbilityUltime);
    Show(FireCooldownIndic, false);
    FireCooldown = kFinaleSteps;
    // EndFinale divides by the same factor, so the two must run in pairs: a second start in
    // between would leave maniment 20 times too strong.
    maniment *= kFinaleArmBoost;
    Cooldown = kFinaleCooldown;
    Show(fire, true);
    SetOwnShape(false);
    if (engine::GameObject* fighter = PlayerParent.Get()) ghost_.Enter(*fighter, 0.0f, true);
    if (engine::Rigidbody2D* body = rb.Get()) body->AddForce(Power * kDashImpulse, engine::ForceMode2D::Impulse);
    NumberShuriken = 0;
}

void Shuriken::EndFinale() {
    maniment /= kFinaleArmBoost;
    Show(fire, false);
    ghost_.Leave();
    SetOwnShape(true);
}

void Shuriken::SetOwnShape(bool on) const {
    // Touches the collider on the weapon's own object; without one nothing changes.
    if (auto* shape = GetComponent<engine::Collider2D>()) shape->SetEnabled(on);
}

}  // namespace Tumblekin
