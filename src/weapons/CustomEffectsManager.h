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

    // The registry of the current scene, set when it wakes; null when no scene has one.
    static inline engine::Handle<CustomEffectsManager> instance;

    Object collision;  // the impact effect of strong hits
    // The gun's plain bullets.
    Objects Bullets;
    // The bazooka's and sniper's plain bullets; elements 0, 1 and 2 are also the gun's big bullets.
    Objects MegaBullets;
    // The wand's magic bolt.
    Object wandBullet;
    // The wand's falling boxes.
    Objects wandBox;
    // The wand's teleport shot, bound to the human fighter.
    Object wandTeleportation;
    // The bow's arrows.
    Objects BowArrows;
    // The blast shown where the boomerang strikes.
    Object explosionBoomerang;
    // The rocket gloves' first launched fist.
    Object GloveProjectile1;
    // The rocket gloves' second launched fist.
    Object GloveProjectile2;
    // The ice-cream cone's falling cone, which raises the mountain.
    Object IcecreamMountain;
    // The boots' stomp explosion.
    Object bootExplosion;
    // The guitar's rising breath.
    Object GuitarBreath;
    // The guitar's stalling note.
    Object GuitarAttack;
    // The bomb thrower's bombs.
    Objects BombsProjectile;
    // The portal gun's first portal.
    Object PortalEffect1;
    // The portal gun's second portal.
    Object PortalEffect2;
    // The electric spear's sphere.
    Object ElectricSphereLance;
    // The axe's ground shock.
    Object AxHit;
    // Misleading name: the sniper rifle's big shot, not its plain bullets (those are MegaBullets).
    Object SniperBullet;
    // The shield's shock wave.
    Object shieldShockWave;
    // The infinity glove's time-stop field.
    Object stopTimeInfinityGauntlet;
    // The light saber's force lightning.
    Object LightSabElectric;
    // The light saber's force push.
    Object LightSabPushing;
    // The bazooka's big shot, the banana.
    Object BazookaBanana;
    // Misleading name ("sickle"): the pickaxe's dynamite.
    Object SickleTNT;
    // The pickaxe's rock wall.
    Object SickleRock;
    // The pickaxe's piston.
    Object SicklePiston;
    // The shuriken's thrown star.
    Object shuriken;
    // The ink's solid pieces (falling boxes and steel bars) for the human fighter's brush.
    Objects brushEffect;

    void Awake() override;
    void OnDestroy() override;

    // The registry's impact effect, or null when there is no registry or no effect.
    static engine::GameObject* ImpactEffect();
};

}  // namespace Tumblekin
