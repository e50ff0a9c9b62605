#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The effect registry of the main scene: the effect and projectile objects that the human
// fighter's weapons take at start in place of their own. It registers itself when it wakes, which
// is before any weapon starts.
class CustomEffectsManager : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using Objects = std::vector<Object>;

    const char* TypeName() const override { return "CustomEffectsManager"; }

    static inline engine::Handle<CustomEffectsManager> instance;

    Object collision;  // the impact effect of strong hits
    Objects Bullets;
    Objects MegaBullets;
    Object wandBullet;
    Objects wandBox;
    Object wandTeleportation;
    Objects BowArrows;
    Object explosionBoomerang;
    Object GloveProjectile1;
    Object GloveProjectile2;
    Object IcecreamMountain;
    Object bootExplosion;
    Object GuitarBreath;
    Object GuitarAttack;
    Objects BombsProjectile;
    Object PortalEffect1;
    Object PortalEffect2;
    Object ElectricSphereLance;
    Object AxHit;
    Object SniperBullet;
    Object shieldShockWave;
    Object stopTimeInfinityGauntlet;
    Object LightSabElectric;
    Object LightSabPushing;
    Object BazookaBanana;
    Object SickleTNT;
    Object SickleRock;
    Object SicklePiston;
    Object shuriken;
    Objects brushEffect;

    void Awake() override;
    void OnDestroy() override;

    // The registry's impact effect, or null when there is no registry or no effect.
    static engine::GameObject* ImpactEffect();
};

}  // namespace Tumblekin
