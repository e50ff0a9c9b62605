/*
 * Fires plain shots from a magazine and a fan of three big bullets as its special. AfterAutoShot
 * counts the shots and starts the reload, ExtraCounters runs it down, and MayAutoFire holds fire
 * until it reaches 0. Release starts the special's cooldown and freezes the rotation, which
 * AfterCounters undoes once Cooldown is low enough.
 */
#include "weapons/Gun.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "weapons/CustomEffectsManager.h"
#include "state/Tuned.h"

namespace Tumblekin {
namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;
const Tuned<float> kBigShotBoost{"weapons", "Gun", "bigShotBoost", 1.5f};

}  // namespace

void Gun::TakeRegistryEffects() {
    CustomEffectsManager* registry = CustomEffectsManager::instance.Get();
    if (!registry) return;
    if (!registry->Bullets.empty()) arrow = registry->Bullets;
    const auto& big = registry->MegaBullets;
    if (big.empty()) return;
    // The fan is replaced whole or not at all: with one or two registry bullets all three handles
    // keep what they had.
    if (big.size() < 3) {
        engine::Log::Warning("CustomEffectsManager: MegaBullets holds " + std::to_string(big.size()) +
                             " bullets; the gun's fan needs 3");
        return;
    }
    SuperBullet = big[0];
    SuperBullet1 = big[1];
    SuperBullet2 = big[2];
}

void Gun::Start() {
    AutoFireWeapon::Start();
    MakeSiblings(arrow);
    MakeSibling(SuperBullet.Get());
    MakeSibling(SuperBullet1.Get());
    MakeSibling(SuperBullet2.Get());
}

void Gun::ExtraCounters() {
    if (ReloadTime > 0) ReloadTime -= 1;
}

// The gun is not carried after its special; it is only freed again.
void Gun::AfterCounters() {
    if (Cooldown <= kCarriedAbove) ClearConstraints();
}

void Gun::AfterAutoShot(engine::GameObject& /*bullet*/) {
    ShootNumber += 1;
    // The fourth shot resets the count and sets ReloadTime to 100 steps, which is 2 seconds at
    // 0.02 s a step.
    if (ShootNumber >= kMagazine) {
        ShootNumber = 0;
        ReloadTime = reloadTimeCheck;
        if (engine::GameObject* smoke = Fumer.Get()) smoke->SetActive(true);
    }
    MoveBy(Power * (speed * 0.5f * kStep));
}

void Gun::Release() {
    PlaySound(PowerAbilityBigShot);
    Cooldown = SpecialCooldown();
    // Speed and speed are two different members: this one feeds the bullets, the lower-case one
    // scales MoveBy.
    BulletSpeed.y = Speed;
    const engine::Vec2 impulse = BulletSpeed * kBigShotBoost;
    Launch(SuperBullet.Get(), transform(), impulse);
    FreezeRotation();
    MoveBy(Power * (speed * kStep));
    Launch(SuperBullet1.Get(), transform(), impulse, kFanDegrees);
    Launch(SuperBullet2.Get(), transform(), impulse, -kFanDegrees);
}

}  // namespace Tumblekin
