/*
 * Fires two reusable portals in turn and swings the gun towards the aim. Release replaces the
 * standard one: it picks portal and sound from TimePortal, flips it, and leaves placing and
 * pushing to Launch. ArmForceTiming is None, so the push in AfterTrigger stands in for the cycle's
 * own arm force.
 */
#include "weapons/PortalGun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Player.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/MeleeSpecials.h"

namespace Tumblekin {

void PortalGun::TakeRegistryEffects() {
    CustomEffectsManager* registry = CustomEffectsManager::instance.Get();
    if (!registry) return;
    // An empty registry entry leaves the portal already set in place.
    if (registry->PortalEffect1) SuperBullet1 = registry->PortalEffect1;
    if (registry->PortalEffect2) SuperBullet2 = registry->PortalEffect2;
}

void PortalGun::Start() {
    RangedWeapon::Start();
    if (Player* fighter = Wielder()) {
        engine::Transform* root = MeleeSpecials::FighterRoot(fighter);
        for (engine::GameObject* portal : {SuperBullet1.Get(), SuperBullet2.Get()})
            if (portal) portal->transform().SetParent(root, true);
    }
}

void PortalGun::Counters() {
    RangedWeapon::Counters();
    if (Cooldown > 220) MoveBy(Power * (speed * engine::Time::kFixedDeltaTime));
    else ClearConstraints();
}

// The gun is swung by a point ahead of it, with the full strength of the arm (no step length).
void PortalGun::AfterTrigger(engine::Vec2 aim) {
    // The force acts ahead of the body, so it turns the gun as well as pulling it: with the body
    // at (2, 3) and aim (1, 0) it acts at (7, 3).
    if (engine::Rigidbody2D* body = rb.Get())
        body->AddForceAtPosition(aim * maniment, body->position() + aim * kLeverLength);
}

void PortalGun::Release() {
    // Only x is overwritten; a y set on BulletSpeed stays part of the shot.
    BulletSpeed.x = -Speed;
    engine::GameObject* portal = nullptr;
    if (TimePortal == 1) {
        PlaySound(PowerAbility2);
        portal = SuperBullet1.Get();
        TimePortal = 0;
    } else {
        PlaySound(PowerAbility1);
        portal = SuperBullet2.Get();
        TimePortal = 1;
    }
    Cooldown = SpecialCooldown();
    Launch(portal, transform(), BulletSpeed);
}

}  // namespace Tumblekin
