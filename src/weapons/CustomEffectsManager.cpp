#include "weapons/CustomEffectsManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Tumblekin {
namespace {

using M = CustomEffectsManager;
const engine::ComponentRegistration<M> kCustomEffectsManager("CustomEffectsManager", [](auto& f) {
    f.Field("collision", &M::collision)
        .Field("Bullets", &M::Bullets)
        .Field("MegaBullets", &M::MegaBullets)
        .Field("wandBullet", &M::wandBullet)
        .Field("wandBox", &M::wandBox)
        .Field("wandTeleportation", &M::wandTeleportation)
        .Field("BowArrows", &M::BowArrows)
        .Field("explosionBoomerang", &M::explosionBoomerang)
        .Field("GloveProjectile1", &M::GloveProjectile1)
        .Field("GloveProjectile2", &M::GloveProjectile2)
        .Field("IcecreamMountain", &M::IcecreamMountain)
        .Field("bootExplosion", &M::bootExplosion)
        .Field("GuitarBreath", &M::GuitarBreath)
        .Field("GuitarAttack", &M::GuitarAttack)
        .Field("BombsProjectile", &M::BombsProjectile)
        .Field("PortalEffect1", &M::PortalEffect1)
        .Field("PortalEffect2", &M::PortalEffect2)
        .Field("ElectricSphereLance", &M::ElectricSphereLance)
        .Field("AxHit", &M::AxHit)
        .Field("SniperBullet", &M::SniperBullet)
        .Field("shieldShockWave", &M::shieldShockWave)
        .Field("stopTimeInfinityGauntlet", &M::stopTimeInfinityGauntlet)
        .Field("LightSabElectric", &M::LightSabElectric)
        .Field("LightSabPushing", &M::LightSabPushing)
        .Field("BazookaBanana", &M::BazookaBanana)
        .Field("SickleTNT", &M::SickleTNT)
        .Field("SickleRock", &M::SickleRock)
        .Field("SicklePiston", &M::SicklePiston)
        .Field("shuriken", &M::shuriken)
        .Field("brushEffect", &M::brushEffect);
});

}  // namespace

void CustomEffectsManager::Awake() { instance = this; }

void CustomEffectsManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

engine::GameObject* CustomEffectsManager::ImpactEffect() {
    CustomEffectsManager* registry = instance.Get();
    return registry ? registry->collision.Get() : nullptr;
}

}  // namespace Tumblekin
