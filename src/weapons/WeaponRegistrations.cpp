/*
 * Tells a component registry about 68 component classes, the weapons and the parts that go with
 * them. Each class has a small function that builds a `ComponentRegistration` from the class, its
 * name as a string, the registry and, for all but `banana`, a lambda that lists names with member
 * pointers. Shared lists such as `DescribeWeaponFields` run first inside a lambda and the class's
 * own names follow. `RegisterWeaponComponents` at the end runs every function, and nothing here is
 * registered before it is called. The compiler checks the member pointers, but not that a string
 * matches its member.
 */
#include "weapons/WeaponRegistrations.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIActions.h"
#include "engine/ui/UIImage.h"
#include "fighters/Equilibre.h"
#include "fighters/FighterRegistration.h"
#include "fighters/Jambe.h"
#include "fighters/LeftJoystick.h"
#include "fighters/Pied.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "weapons/Arc.h"
#include "weapons/ArmeBleu.h"
#include "weapons/ArmeRouge.h"
#include "weapons/Baguette.h"
#include "weapons/Bazouka.h"
#include "weapons/BlockDes.h"
#include "weapons/BombEffector.h"
#include "weapons/BombExplosion.h"
#include "weapons/Boomerang.h"
#include "weapons/Boot.h"
#include "weapons/Bouclier.h"
#include "weapons/CollisionWeapon.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/DestroyOnHit.h"
#include "weapons/Effacable.h"
#include "weapons/EffectObjects.h"
#include "weapons/Encre.h"
#include "weapons/EpeDoublePlayer.h"
#include "weapons/Faux.h"
#include "weapons/FighterParts.h"
#include "weapons/Gauntlet.h"
#include "weapons/GhostMode.h"
#include "weapons/Guitarre.h"
#include "weapons/Gun.h"
#include "weapons/Hache.h"
#include "weapons/Hammer.h"
#include "weapons/IceCream.h"
#include "weapons/ImpactEffect.h"
#include "weapons/InfinityGauntlet.h"
#include "weapons/IronHand.h"
#include "weapons/Knife.h"
#include "weapons/Lance.h"
#include "weapons/Lancier.h"
#include "weapons/MeleeSpecials.h"
#include "weapons/MeteoreApparition.h"
#include "weapons/Montagne.h"
#include "weapons/MontagneApp.h"
#include "weapons/Pinceau.h"
#include "weapons/Pioche.h"
#include "weapons/Player1.h"
#include "weapons/Portal.h"
#include "weapons/PortalGun.h"
#include "weapons/RangedWeaponFields.h"
#include "weapons/SCi.h"
#include "weapons/Shuriken.h"
#include "weapons/SkinBleu.h"
#include "weapons/SkinRouge.h"
#include "weapons/Sniper.h"
#include "weapons/Sword.h"
#include "weapons/TimeBomb.h"
#include "weapons/TimeToLive.h"
#include "weapons/Trap.h"
#include "weapons/WeaponCatalog.h"
#include "weapons/WeaponFields.h"
#include "weapons/WeaponMount.h"
#include "weapons/Yoyo.h"
#include "weapons/armelul.h"
#include "weapons/armurerie.h"
#include "weapons/arrow.h"
#include "weapons/ball.h"
#include "weapons/banana.h"
#include "weapons/blockrepul.h"
#include "weapons/bomb.h"
#include "weapons/disemblr.h"
#include "weapons/electricity.h"
#include "weapons/explosion.h"
#include "weapons/explsionActiveKnockBack.h"
#include "weapons/grappin.h"
#include "weapons/katana.h"
#include "weapons/lightsab.h"
#include "weapons/rebondLaser.h"
#include "weapons/skinad.h"
#include "weapons/solidEncre.h"
#include "weapons/teleport.h"
#include "weapons/teleportKnife.h"
#include "weapons/teleportable.h"
#include "weapons/weaponChoose.h"

namespace Tumblekin {
namespace {

// The functions below follow this pattern. The registration is a local that nothing reads
// afterwards, so building it is the whole point, and it is gone when the function returns.
void RegisterArc(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Arc> k_Arc("Arc", registry, [](auto& f) {
        // The list type is deduced from `f`, so only the class has to be given. This adds the 11
        // standard names, and the 11 below bring `Arc` to 22.
        DescribeWeaponFields<Arc>(f);
        // The shared call returns nothing, so the chain has to start again from `f`.
        f.Field("SuperBullet", &Arc::SuperBullet)
            .Field("PlayerParent", &Arc::PlayerParent)
            .Field("AvantBras", &Arc::AvantBras)
            .Field("Bras", &Arc::Bras)
            .Field("Corps", &Arc::Corps)
            .Field("BulletSpeed", &Arc::BulletSpeed)
            .Field("Speed", &Arc::Speed)
            .Field("dash", &Arc::dash)
            .Field("fil", &Arc::fil)
            .Field("AttachFil1", &Arc::AttachFil1)
            .Field("AttachFil2", &Arc::AttachFil2);
    });
}

void RegisterArmeBleu(engine::ComponentRegistry& registry) {
    // Two things tie a class to its name: the template argument, which the compiler checks, and
    // the string, which it does not. Renaming the class leaves the string as it was, so content
    // that uses the old name still fits.
    const engine::ComponentRegistration<ArmeBleu> k_ArmeBleu("ArmeBleu", registry,
                                                             [](auto& f) { f.Field("num", &ArmeBleu::num); });
}

void RegisterArmelul(engine::ComponentRegistry& registry) {
    // With an empty describer the class is registered by name, but none of its members is listed
    // as a field.
    const engine::ComponentRegistration<armelul> k_armelul("armelul", registry, [](auto&) {});
}

void RegisterArmeRouge(engine::ComponentRegistry& registry) {
    // Has the same single name as `ArmeBleu` but is a class of its own, so a field added to one
    // list does not reach the other.
    const engine::ComponentRegistration<ArmeRouge> k_ArmeRouge("ArmeRouge", registry,
                                                               [](auto& f) { f.Field("num", &ArmeRouge::num); });
}

void RegisterArmurerie(engine::ComponentRegistry& registry) {
    // The lambda leaves its parameter unnamed because nothing is added to the list. To give the
    // class a field, name the parameter, as in `auto& f`, and call `Field` on it.
    const engine::ComponentRegistration<armurerie> k_armurerie("armurerie", registry, [](auto&) {});
}

void RegisterArrow(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<arrow> k_arrow("arrow", registry, [](auto& f) {
        // `rb` is listed by hand because `arrow` does not go through the weapon list; without this
        // entry the name would be absent.
        f.Field("rb", &arrow::rb).Field("angleRot", &arrow::angleRot).Field("shootExplosion", &arrow::shootExplosion);
    });
}

void RegisterBaguette(engine::ComponentRegistry& registry) {
    using W = Baguette;
    // The alias `W` can be used inside the lambda without a capture because it names a type. None
    // of the lambdas here captures anything, so none depends on a local of its function after that
    // function has returned.
    const engine::ComponentRegistration<W> k_Baguette("Baguette", registry, [](auto& f) {
        DescribeWeaponFields<W>(f);
        // `arrow` is a member of `Baguette` here, not the component class registered under the
        // same name; the `W::` in front settles which is meant.
        f.Field("arrow", &W::arrow)
            .Field("caisse", &W::caisse)
            .Field("Teleportation", &W::Teleportation)
            .Field("Baguet", &W::Baguet)
            .Field("TrailBaguette", &W::TrailBaguette)
            .Field("speed", &W::speed)
            .Field("PowerAbilityAttack", &W::PowerAbilityAttack)
            .Field("PowerAbilityShield", &W::PowerAbilityShield)
            .Field("PowerAbilityTeleport", &W::PowerAbilityTeleport);
    });
}

void RegisterBall(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<ball> k_ball("ball", registry, [](auto& f) {
        // `shootExplosion` is written out here and in `arrow`, each time with a pointer into its
        // own class, so renaming it in one leaves the other as it is.
        f.Field("shootExplosion", &ball::shootExplosion)
            .Field("IsViolet", &ball::IsViolet)
            .Field("InstantDestroy", &ball::InstantDestroy);
    });
}

void RegisterBanana(engine::ComponentRegistry& registry) {
    // The describer is left out altogether, which the constructor allows. `armelul` passes an
    // empty lambda instead; neither of them lists a field.
    const engine::ComponentRegistration<banana> k_banana("banana", registry);
}

void RegisterBazouka(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Bazouka> k_Bazouka("Bazouka", registry, [](auto& f) {
        // Takes `DescribeAutoFireFields` where most weapons take `DescribeWeaponFields`. `Gun` and
        // `Sniper` do the same, so a name changed in that list changes for all three.
        DescribeAutoFireFields<Bazouka>(f);
        f.Field("mainHing", &Bazouka::mainHing).Field("SuperShootParticle", &Bazouka::SuperShootParticle);
    });
}

void RegisterBlockDes(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<BlockDes> k_BlockDes("BlockDes", registry, [](auto& f) {
        // The `CoupArme` names are numbered from 1 here, while `CollisionWeapon` starts with a
        // bare `CoupArme`. Entries copied between the two fit for 2 and 3 but not for the first.
        f.Field("Hp", &BlockDes::Hp)
            .Field("AppBlock", &BlockDes::AppBlock)
            .Field("CoupArme1", &BlockDes::CoupArme1)
            .Field("CoupArme2", &BlockDes::CoupArme2)
            .Field("CoupArme3", &BlockDes::CoupArme3)
            .Field("Block", &BlockDes::Block)
            .Field("source", &BlockDes::source);
    });
}

void RegisterBlockrepul(engine::ComponentRegistry& registry) {
    // The member is `Bloc`, without the k that `BlockDes` has in its `Block`.
    const engine::ComponentRegistration<blockrepul> k_blockrepul("blockrepul", registry,
                                                                 [](auto& f) { f.Field("Bloc", &blockrepul::Bloc); });
}

void RegisterBomb(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<bomb> k_bomb("bomb", registry, [](auto& f) {
        DescribeWeaponFields<bomb>(f);
        // `Speed` and `speed` are two members that differ by case alone. If their types are alike,
        // swapping the two pointers still compiles, and each name then leads to the other member.
        f.Field("SuperBullet", &bomb::SuperBullet)
            .Field("Speed", &bomb::Speed)
            .Field("speed", &bomb::speed)
            .Field("indicator", &bomb::indicator);
    });
}

void RegisterBombEffector(engine::ComponentRegistry& registry) {
    // When there is one field the whole describer fits in the argument list. A second one would be
    // chained to the same `Field` call.
    const engine::ComponentRegistration<BombEffector> k_BombEffector(
        "BombEffector", registry, [](auto& f) { f.Field("Effet", &BombEffector::Effet); });
}

void RegisterBombExplosion(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<BombExplosion> k_BombExplosion("BombExplosion", registry, [](auto& f) {
        // `PowerAbilityEXPLOSE` ends in capitals, while the similar name in `Boot` is
        // `PowerAbilityExplosion`. Content has to use the spelling of the class it describes.
        f.Field("Explosion", &BombExplosion::Explosion)
            .Field("PowerAbilityEXPLOSE", &BombExplosion::PowerAbilityEXPLOSE)
            .Field("source", &BombExplosion::source);
    });
}

void RegisterBoomerang(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Boomerang> k_Boomerang("Boomerang", registry, [](auto& f) {
        DescribeWeaponFields<Boomerang>(f);
        // `retrunspeed` is the member's spelling, and the string repeats it. Changing only the
        // string would compile, but the field would then have another name than the one existing
        // content uses.
        f.Field("BoomGrab", &Boomerang::BoomGrab)
            .Field("BoomStat", &Boomerang::BoomStat)
            .Field("bras", &Boomerang::bras)
            .Field("explosion", &Boomerang::explosion)
            .Field("retrunspeed", &Boomerang::retrunspeed)
            .Field("speed", &Boomerang::speed)
            .Field("InitialLayer", &Boomerang::InitialLayer);
    });
}

void RegisterBoot(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Boot> k_Boot("Boot", registry, [](auto& f) {
        DescribeWeaponFields<Boot>(f);
        // `IsBlue` is added although the shared list has already given `isBlue`. They are two
        // members, so a value set for one leaves the other alone.
        f.Field("ExplosionYoyo", &Boot::ExplosionYoyo)
            .Field("secondBoot", &Boot::secondBoot)
            .Field("trail", &Boot::trail)
            .Field("IsBlue", &Boot::IsBlue)
            .Field("PowerAbilityExplosion", &Boot::PowerAbilityExplosion);
    });
}

void RegisterBouclier(engine::ComponentRegistry& registry) {
    using B = Bouclier;
    const engine::ComponentRegistration<B> k_Bouclier("Bouclier", registry, [](auto& f) {
        DescribeWeaponFields<B>(f);
        // Two pairs of names differ by case alone: `Shockwave` and `ShockWave`, and `IsBlue` and
        // the standard `isBlue`. Each string has to stand beside the pointer with exactly the same
        // spelling.
        f.Field("Bras", &B::Bras)
            .Field("avantBras", &B::avantBras)
            .Field("Corps", &B::Corps)
            .Field("Shockwave", &B::Shockwave)
            .Field("ImageIsReady", &B::ImageIsReady)
            .Field("IsBlue", &B::IsBlue)
            .Field("PowerAbilityCharge", &B::PowerAbilityCharge)
            .Field("ShockWave", &B::ShockWave);
    });
}

void RegisterCollisionWeapon(engine::ComponentRegistry& registry) {
    using W = CollisionWeapon;
    const engine::ComponentRegistration<W> k_CollisionWeapon("CollisionWeapon", registry, [](auto& f) {
        // Four members begin with `chocpower` here and each has its own ending; the bare name
        // `chocpower` is a field of `EpeDoublePlayer`. `source` is spelled out because no shared
        // list is called.
        f.Field("AttackOnlyEnnemy", &W::AttackOnlyEnnemy)
            .Field("BlueObject", &W::BlueObject)
            .Field("RedObject", &W::RedObject)
            .Field("collision", &W::collision)
            .Field("chocpowerWeapon", &W::chocpowerWeapon)
            .Field("chocpowerTete", &W::chocpowerTete)
            .Field("chocpowerMember", &W::chocpowerMember)
            .Field("chocpowerSmallMember", &W::chocpowerSmallMember)
            .Field("DAMAGE", &W::DAMAGE)
            .Field("source", &W::source)
            .Field("CoupArme", &W::CoupArme)
            .Field("CoupArme2", &W::CoupArme2)
            .Field("CoupArme3", &W::CoupArme3)
            .Field("CoupStickman1", &W::CoupStickman1)
            .Field("CoupStickman2", &W::CoupStickman2)
            .Field("CoupStickman3", &W::CoupStickman3);
    });
}

void RegisterCustomEffectsManager(engine::ComponentRegistry& registry) {
    using M = CustomEffectsManager;
    const engine::ComponentRegistration<M> k_CustomEffectsManager("CustomEffectsManager", registry, [](auto& f) {
        // Thirty names, none from a shared list. The spellings follow this class's members and
        // cannot be worked out from the weapon classes: `AxHit`, `IcecreamMountain` beside the
        // class `IceCream`, `shuriken` beside the class `Shuriken`.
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
}

void RegisterDestroyOnHit(engine::ComponentRegistry& registry) {
    // Needs its entry even without fields, since the name reaches the registry only through this
    // call.
    const engine::ComponentRegistration<DestroyOnHit> k_DestroyOnHit("DestroyOnHit", registry, [](auto&) {});
}

void RegisterDisemblr(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<disemblr> k_disemblr("disemblr", registry, [](auto& f) {
        // `source` and `PowerAbility` come from these lines and not from the weapon list, so the
        // other nine standard names, `isBlue` among them, are not fields of this component.
        f.Field("ParentStick", &disemblr::ParentStick)
            .Field("EffetLier", &disemblr::EffetLier)
            .Field("source", &disemblr::source)
            .Field("PowerAbility", &disemblr::PowerAbility);
    });
}

void RegisterEffacable(engine::ComponentRegistry& registry) {
    // One of five classes with an empty describer, beside `armelul`, `armurerie`, `DestroyOnHit`
    // and `teleportable`.
    const engine::ComponentRegistration<Effacable> k_Effacable("Effacable", registry, [](auto&) {});
}

void RegisterElectricity(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<electricity> k_electricity("electricity", registry, [](auto& f) {
        // `PowerAbility1` keeps its number although no second one is listed. `disemblr` has
        // `ParentStick` and `source` as well, but a plain `PowerAbility`, so its entries cannot be
        // reused here unchanged.
        f.Field("ParentStick", &electricity::ParentStick)
            .Field("source", &electricity::source)
            .Field("PowerAbility1", &electricity::PowerAbility1);
    });
}

void RegisterEncre(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Encre> k_Encre("Encre", registry, [](auto& f) {
        // `Isblue` is a third spelling beside `isBlue` and `IsBlue`, so a value copied from a
        // weapon needs its name changed. `Pinceau` is a member here, although a component class
        // has that name too.
        f.Field("TraitEncre", &Encre::TraitEncre)
            .Field("encreOrigin", &Encre::encreOrigin)
            .Field("state", &Encre::state)
            .Field("count", &Encre::count)
            .Field("Pinceau", &Encre::Pinceau)
            .Field("Solid", &Encre::Solid)
            .Field("Isblue", &Encre::Isblue)
            .Field("angleRot", &Encre::angleRot)
            .Field("Dir", &Encre::Dir)
            .Field("source", &Encre::source)
            .Field("PowerAbilityCaisse", &Encre::PowerAbilityCaisse)
            .Field("PowerAbilitySolid", &Encre::PowerAbilitySolid)
            .Field("PowerAbilityLink", &Encre::PowerAbilityLink);
    });
}

void RegisterEpeDoublePlayer(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<EpeDoublePlayer> k_EpeDoublePlayer("EpeDoublePlayer", registry, [](auto& f) {
        // Brings in 19 names, the 11 standard ones and the 8 sword ones; the four below make 23. A
        // call to `DescribeWeaponFields` next to this one would list the standard names twice.
        DescribeChargeSwordFields<EpeDoublePlayer>(f);
        // `leftJoystick` has to be added here because the shared lists hold only `rightJoystick`.
        f.Field("active", &EpeDoublePlayer::active)
            .Field("leftJoystick", &EpeDoublePlayer::leftJoystick)
            .Field("chocpower", &EpeDoublePlayer::chocpower)
            .Field("collision", &EpeDoublePlayer::collision);
    });
}

void RegisterExplosion(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<explosion> k_explosion("explosion", registry, [](auto& f) {
        // `explosion` in lower case is this component class. `Boomerang` has a member of the same
        // spelling, and `TimeBomb` and `BombExplosion` have one called `Explosion`.
        f.Field("collision", &explosion::collision).Field("taille", &explosion::taille);
    });
}

void RegisterExplsionActiveKnockBack(engine::ComponentRegistry& registry) {
    // The class and the string share this spelling. Once content uses the string it has to stay as
    // it is, while the class could be renamed without any effect on that content.
    const engine::ComponentRegistration<explsionActiveKnockBack> k_explsionActiveKnockBack(
        "explsionActiveKnockBack", registry,
        [](auto& f) { f.Field("KnockBack", &explsionActiveKnockBack::KnockBack); });
}

void RegisterFaux(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Faux> k_Faux("Faux", registry, [](auto& f) {
        DescribeWeaponFields<Faux>(f);
        // This pointer goes in without the cast that the shared lists use, so `Field` sees
        // whatever type `&Faux::ObjectEnvoi` has by its declaration.
        f.Field("ObjectEnvoi", &Faux::ObjectEnvoi);
    });
}

void RegisterGauntlet(engine::ComponentRegistry& registry) {
    using G = Gauntlet;
    const engine::ComponentRegistration<G> k_Gauntlet("Gauntlet", registry, [](auto& f) {
        DescribeWeaponFields<G>(f);
        // `Directionplayer` is a separate member from `DirPlayer` and `direction`, which the
        // shared call has already added. The numbered names, such as `PunchJet1` and `PunchJet2`,
        // are two fields each and not one list.
        f.Field("PunchJet1", &G::PunchJet1)
            .Field("PunchJet2", &G::PunchJet2)
            .Field("AutreMain", &G::AutreMain)
            .Field("BoomGrab", &G::BoomGrab)
            .Field("otherGlove", &G::otherGlove)
            .Field("Directionplayer", &G::Directionplayer)
            .Field("AutreGloves", &G::AutreGloves)
            .Field("imageGant", &G::imageGant)
            .Field("autreImageGant", &G::autreImageGant)
            .Field("Propulse1", &G::Propulse1)
            .Field("Propulse2", &G::Propulse2)
            .Field("speed", &G::speed)
            .Field("speedMain", &G::speedMain);
    });
}

void RegisterGrappin(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<grappin> k_grappin("grappin", registry, [](auto& f) {
        DescribeWeaponFields<grappin>(f);
        // `bras` is in lower case here and in `Boomerang`, but `Bras` in `Arc`, `Bouclier`,
        // `Hache`, `Lancier`, `SCi` and `Yoyo`. The strings follow the members, so the case has to
        // be looked up for the class at hand.
        f.Field("GrabStatic", &grappin::GrabStatic)
            .Field("GrabShoot", &grappin::GrabShoot)
            .Field("filDuGrappin", &grappin::filDuGrappin)
            .Field("bras", &grappin::bras)
            .Field("shoot", &grappin::shoot)
            .Field("speed", &grappin::speed);
    });
}

void RegisterGuitarre(engine::ComponentRegistry& registry) {
    using W = Guitarre;
    const engine::ComponentRegistration<W> k_Guitarre("Guitarre", registry, [](auto& f) {
        DescribeWeaponFields<W>(f);
        // Three of these names extend `PowerAbility` with a word in capitals. The plain
        // `PowerAbility` is there too, through the shared list, so four fields of this class share
        // that beginning.
        f.Field("UpSouffle", &W::UpSouffle)
            .Field("RandomAttackNote", &W::RandomAttackNote)
            .Field("Laser", &W::Laser)
            .Field("PowerAbilityATTACK", &W::PowerAbilityATTACK)
            .Field("PowerAbilityMONTE", &W::PowerAbilityMONTE)
            .Field("PowerAbilitySTAGNE", &W::PowerAbilitySTAGNE);
    });
}

void RegisterGun(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Gun> k_Gun("Gun", registry, [](auto& f) {
        DescribeAutoFireFields<Gun>(f);
        // The two bullets are numbered here, while `Arc` and `bomb` list a single `SuperBullet`.
        // These four names come after those of the auto-fire list.
        f.Field("SuperBullet1", &Gun::SuperBullet1)
            .Field("SuperBullet2", &Gun::SuperBullet2)
            .Field("Fumer", &Gun::Fumer)
            .Field("reloadTimeCheck", &Gun::reloadTimeCheck);
    });
}

void RegisterHache(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Hache> k_Hache("Hache", registry, [](auto& f) {
        DescribeWeaponFields<Hache>(f);
        // `Montagne` is also the name of a component class with its own list. `&Hache::Montagne`
        // can only mean the member, and its name alone does not tell its type.
        f.Field("Montagne", &Hache::Montagne)
            .Field("Corps", &Hache::Corps)
            .Field("Bras", &Hache::Bras)
            .Field("PowerAbilityImpact", &Hache::PowerAbilityImpact);
    });
}

void RegisterHammer(engine::ComponentRegistry& registry) {
    // Has the same 19 names as `Sword`. A name meant for `Hammer` alone belongs in this lambda:
    // put in the shared list, it would need a matching member in `Sword` and `EpeDoublePlayer`
    // too, or the build would fail.
    const engine::ComponentRegistration<Hammer> k_Hammer("Hammer", registry,
                                                         [](auto& f) { DescribeChargeSwordFields<Hammer>(f); });
}

void RegisterIceCream(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<IceCream> k_IceCream("IceCream", registry, [](auto& f) {
        DescribeWeaponFields<IceCream>(f);
        // `Hache`, `Lancier`, `Shuriken` and `MontagneApp` list a `Montagne` as well. Each entry
        // points into its own class, so retyping or renaming one member touches one line only.
        f.Field("Montagne", &IceCream::Montagne);
    });
}

void RegisterInfinityGauntlet(engine::ComponentRegistry& registry) {
    using W = InfinityGauntlet;
    const engine::ComponentRegistration<W> k_InfinityGauntlet("InfinityGauntlet", registry, [](auto& f) {
        DescribeWeaponFields<W>(f);
        // `Gauntlet` is a different component, and the two have only the standard names in common.
        // `PowerAbilityGlove` comes in addition to the standard `PowerAbility` and does not
        // replace it.
        f.Field("ImageCrystale", &W::ImageCrystale)
            .Field("ImageReflet", &W::ImageReflet)
            .Field("Protection", &W::Protection)
            .Field("TrouNoir", &W::TrouNoir)
            .Field("Ralentissement", &W::Ralentissement)
            .Field("Rayon", &W::Rayon)
            .Field("MeteorLOL", &W::MeteorLOL)
            .Field("PowerAbilityGlove", &W::PowerAbilityGlove);
    });
}

void RegisterIronHand(engine::ComponentRegistry& registry) {
    using W = IronHand;
    const engine::ComponentRegistration<W> k_IronHand("IronHand", registry, [](auto& f) {
        DescribeWeaponFields<W>(f);
        // `Propulsion` is added by hand because this class uses the standard list; the charge
        // swords get a field of that name from theirs. `Flamme` and `FlammeEffect` are two
        // separate members.
        f.Field("Corps", &W::Corps)
            .Field("Indic", &W::Indic)
            .Field("Flamme", &W::Flamme)
            .Field("FlammeEffect", &W::FlammeEffect)
            .Field("Propulsion", &W::Propulsion)
            .Field("Laser", &W::Laser)
            .Field("PowerAbilityFire", &W::PowerAbilityFire)
            .Field("PowerAbilityFly", &W::PowerAbilityFly)
            .Field("PowerAbilityLaser", &W::PowerAbilityLaser);
    });
}

void RegisterKatana(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<katana> k_katana("katana", registry, [](auto& f) {
        DescribeWeaponFields<katana>(f);
        // `Shuriken` lists a `fire` too. The name is not in the standard list, so each of the two
        // adds its own.
        f.Field("fire", &katana::fire);
    });
}

void RegisterKnife(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Knife> k_Knife("Knife", registry, [](auto& f) {
        DescribeWeaponFields<Knife>(f);
        // `ImageIsReady` is not a standard name: `Bouclier`, `Lance`, `Pinceau` and `Yoyo` each
        // add it themselves as well. Moving it to the shared list would mean taking it out of
        // these five, as it would otherwise be listed twice.
        f.Field("ImageIsReady", &Knife::ImageIsReady)
            .Field("SliceKnife", &Knife::SliceKnife)
            .Field("TraceKnife", &Knife::TraceKnife);
    });
}

void RegisterLance(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Lance> k_Lance("Lance", registry, [](auto& f) {
        DescribeWeaponFields<Lance>(f);
        // The standard list has no `speed`, but the sword list has one. A class moved from the
        // first to the second has to drop this entry, and one moved the other way has to add it.
        f.Field("speed", &Lance::speed)
            .Field("ImageIsReady", &Lance::ImageIsReady)
            .Field("JointManche", &Lance::JointManche)
            .Field("NewAnchorSpeed", &Lance::NewAnchorSpeed)
            .Field("PowerAbilityThrust", &Lance::PowerAbilityThrust);
    });
}

void RegisterLancier(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Lancier> k_Lancier("Lancier", registry, [](auto& f) {
        DescribeWeaponFields<Lancier>(f);
        // `Lance` and `Lancier` are two components that share only the standard names.
        // `ReculLance` belongs to this one, despite its ending.
        f.Field("Montagne", &Lancier::Montagne)
            .Field("Bras", &Lancier::Bras)
            .Field("AutreBras", &Lancier::AutreBras)
            .Field("Corps", &Lancier::Corps)
            .Field("ReculLance", &Lancier::ReculLance);
    });
}

void RegisterLightsab(engine::ComponentRegistry& registry) {
    using L = lightsab;
    const engine::ComponentRegistration<L> k_lightsab("lightsab", registry, [](auto& f) {
        DescribeWeaponFields<L>(f);
        // Some names here are the start of others, such as `forceEclair` and `forceEclairPower`,
        // or `forcePunch` and `forcePunchPower`. A rename by search and replace has to match the
        // whole name, in the string and in the pointer.
        f.Field("mainHing", &L::mainHing)
            .Field("saberStat", &L::saberStat)
            .Field("MainSabre", &L::MainSabre)
            .Field("secondaryWeapon", &L::secondaryWeapon)
            .Field("AutreSabre", &L::AutreSabre)
            .Field("doubleSabreApp", &L::doubleSabreApp)
            .Field("forceEclair", &L::forceEclair)
            .Field("forcePunch", &L::forcePunch)
            .Field("forceEclairPower", &L::forceEclairPower)
            .Field("forcePunchPower", &L::forcePunchPower)
            .Field("PowerAbilityElectric", &L::PowerAbilityElectric)
            .Field("PowerAbilityForcePunch", &L::PowerAbilityForcePunch);
    });
}

void RegisterMeteoreApparition(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<MeteoreApparition> k_MeteoreApparition(
        "MeteoreApparition", registry, [](auto& f) {
            using M = MeteoreApparition;
            // The alias is declared inside the lambda here rather than in the function around it.
            // Either place works, since the pointers are formed inside the lambda.
            f.Field("blocPoolPosition", &M::blocPoolPosition)
                .Field("fireTime", &M::fireTime)
                .Field("bloc", &M::bloc)
                .Field("MinPosition", &M::MinPosition)
                .Field("MaxPosition", &M::MaxPosition)
                .Field("pooledAmount", &M::pooledAmount)
                .Field("xpos", &M::xpos)
                .Field("pool", &M::pool)
                .Field("Enable", &M::Enable);
        });
}

void RegisterMontagne(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Montagne> k_Montagne("Montagne", registry, [](auto& f) {
        // The case inside these names is uneven: `Maxtaille` has a small t, while `rationTaille`
        // has a capital one. Content that says `MaxTaille` names no field of this list.
        f.Field("taille", &Montagne::taille)
            .Field("Maxtaille", &Montagne::Maxtaille)
            .Field("HasSound", &Montagne::HasSound)
            .Field("rationTaille", &Montagne::rationTaille)
            .Field("rationGrossi", &Montagne::rationGrossi)
            .Field("source", &Montagne::source)
            .Field("PowerAbility", &Montagne::PowerAbility);
    });
}

void RegisterMontagneApp(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<MontagneApp> k_MontagneApp("MontagneApp", registry, [](auto& f) {
        // The result of `Field` has a `Field` of its own, which is what lets the calls be chained;
        // they run from left to right, so `Montagne` is listed before `MontagneCollision`.
        f.Field("Montagne", &MontagneApp::Montagne).Field("MontagneCollision", &MontagneApp::MontagneCollision);
    });
}

void RegisterPinceau(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Pinceau> k_Pinceau("Pinceau", registry, [](auto& f) {
        DescribeWeaponFields<Pinceau>(f);
        // `Encre` is a member here, and the component class `Encre` has a member called `Pinceau`
        // in return. Each pointer names its owner first, so the crossed names do not clash.
        f.Field("Encre", &Pinceau::Encre).Field("ImageIsReady", &Pinceau::ImageIsReady).Field("speed", &Pinceau::speed);
    });
}

void RegisterPioche(engine::ComponentRegistry& registry) {
    using W = Pioche;
    const engine::ComponentRegistration<W> k_Pioche("Pioche", registry, [](auto& f) {
        DescribeWeaponFields<W>(f);
        // Three names come in two forms, `Tnt` and `TntLogo`, `Rock` and `RockLogo`, `Piston` and
        // `PistonLogo`, and the bare `Logo` is a seventh member. The strings must not be cut down
        // to the common part.
        f.Field("Logo", &W::Logo)
            .Field("TntLogo", &W::TntLogo)
            .Field("RockLogo", &W::RockLogo)
            .Field("PistonLogo", &W::PistonLogo)
            .Field("Tnt", &W::Tnt)
            .Field("Rock", &W::Rock)
            .Field("Piston", &W::Piston);
    });
}

void RegisterPlayer1(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Player1> k_Player1("Player1", registry, [](auto& f) {
        // Builds on the player's list and not on a weapon list, so the standard weapon names are
        // not added by this lambda.
        DescribePlayerFields<Player1>(f);
        // Weapon numbers run on from one list into the other. With the names in number order,
        // weapon 30 is at index 29 of `Weapons` and weapon 31 at index 0 of `ExtraWeapons`.
        f.Field("Weapons", &Player1::Weapons).Field("ExtraWeapons", &Player1::ExtraWeapons);
    });
}

void RegisterPortal(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Portal> k_Portal("Portal", registry, [](auto& f) {
        // `DistanceToTeleport` and `time` are also names in `teleport` and `teleportKnife`. The
        // three classes share no list, so a change of name has to be made in each.
        f.Field("AutrePortal", &Portal::AutrePortal)
            .Field("DistanceToTeleport", &Portal::DistanceToTeleport)
            .Field("time", &Portal::time)
            .Field("timeToDesactive", &Portal::timeToDesactive)
            .Field("PortalFermer", &Portal::PortalFermer)
            .Field("source", &Portal::source)
            .Field("PowerAbility1", &Portal::PowerAbility1);
    });
}

void RegisterPortalGun(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<PortalGun> k_PortalGun("PortalGun", registry, [](auto& f) {
        DescribeWeaponFields<PortalGun>(f);
        // Three speeds are listed, `BulletSpeed`, `Speed` and `speed`, and the last two differ by
        // case alone. `PowerAbility1` and `PowerAbility2` stand beside the standard
        // `PowerAbility`, which makes three fields with that beginning.
        f.Field("SuperBullet1", &PortalGun::SuperBullet1)
            .Field("SuperBullet2", &PortalGun::SuperBullet2)
            .Field("BulletSpeed", &PortalGun::BulletSpeed)
            .Field("Speed", &PortalGun::Speed)
            .Field("speed", &PortalGun::speed)
            .Field("PowerAbility1", &PortalGun::PowerAbility1)
            .Field("PowerAbility2", &PortalGun::PowerAbility2);
    });
}

void RegisterRebondLaser(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<rebondLaser> k_rebondLaser("rebondLaser", registry, [](auto& f) {
        // `ColisionSound` is written with one l, unlike the `collision` field of
        // `CollisionWeapon`.
        f.Field("ColisionSound", &rebondLaser::ColisionSound).Field("source", &rebondLaser::source);
    });
}

void RegisterSCi(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<SCi> k_SCi("SCi", registry, [](auto& f) {
        DescribeWeaponFields<SCi>(f);
        // With this one name added, `SCi` has 12 in all, as `Faux`, `IceCream` and `katana` have.
        f.Field("Bras", &SCi::Bras);
    });
}

void RegisterShuriken(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Shuriken> k_Shuriken("Shuriken", registry, [](auto& f) {
        DescribeWeaponFields<Shuriken>(f);
        // `PlayerParent` is also a field of `Arc`, added there by hand in the same way. A third
        // weapon that needs it has to list it too, since the standard list does not hold it.
        f.Field("Montagne", &Shuriken::Montagne)
            .Field("PlayerParent", &Shuriken::PlayerParent)
            .Field("FireCooldownIndic", &Shuriken::FireCooldownIndic)
            .Field("fire", &Shuriken::fire)
            .Field("PowerAbilityUltime", &Shuriken::PowerAbilityUltime);
    });
}

void RegisterSkinad(engine::ComponentRegistry& registry) {
    using S = skinad;
    const engine::ComponentRegistration<S> k_skinad("skinad", registry, [](auto& f) {
        f.Field("Player1", &S::Player1)
            .Field("layer", &S::layer)
            .Field("Corps1", &S::Corps1)
            .Field("Corps2", &S::Corps2)
            .Field("FollowPlayer1", &S::FollowPlayer1)
            .Field("AiPart", &S::AiPart)
            .Field("AIParent", &S::AIParent)
            .Field("corpsCode1", &S::corpsCode1)
            .Field("corpsCode2", &S::corpsCode2)
            .Field("PiedCode1", &S::PiedCode1)
            .Field("PiedCode2", &S::PiedCode2)
            .Field("JambeCode1", &S::JambeCode1)
            .Field("JambeCode2", &S::JambeCode2)
            .Field("AIAllBody", &S::AIAllBody)
            .Field("BoutAi", &S::BoutAi)
            .Field("JoueurVIe", &S::JoueurVIe)
            .Field("ImpactPower", &S::ImpactPower)
            .Field("source", &S::source)
            .Field("CoupStickman1", &S::CoupStickman1)
            .Field("CoupStickman2", &S::CoupStickman2)
            .Field("CoupStickman3", &S::CoupStickman3)
            .Field("BonusScore", &S::BonusScore)
            .Field("changeColor", &S::changeColor);
    });
}

void RegisterSkinBleu(engine::ComponentRegistry& registry) {
    // Lists only `num`, while `SkinRouge` has `UnlockNum` and `Accessible` too, so the two lists
    // are not mirror images. An entry copied over from there compiles only if `SkinBleu` has such
    // a member.
    const engine::ComponentRegistration<SkinBleu> k_SkinBleu("SkinBleu", registry,
                                                             [](auto& f) { f.Field("num", &SkinBleu::num); });
}

void RegisterSkinRouge(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<SkinRouge> k_SkinRouge("SkinRouge", registry, [](auto& f) {
        f.Field("num", &SkinRouge::num)
            .Field("UnlockNum", &SkinRouge::UnlockNum)
            .Field("Accessible", &SkinRouge::Accessible);
    });
}

void RegisterSniper(engine::ComponentRegistry& registry) {
    // Nothing is added to the auto-fire names, so the lambda is a single call, like those of
    // `Hammer` and `Sword`.
    const engine::ComponentRegistration<Sniper> k_Sniper("Sniper", registry,
                                                         [](auto& f) { DescribeAutoFireFields<Sniper>(f); });
}

void RegisterSolidEncre(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<solidEncre> k_solidEncre("solidEncre", registry, [](auto& f) {
        // The class name starts with a small s, while the field in `Encre` is called `Solid`.
        // `xDim` and `yDim` are two separate fields, so content can give one without naming the
        // other.
        f.Field("xDim", &solidEncre::xDim)
            .Field("yDim", &solidEncre::yDim)
            .Field("DimChanger", &solidEncre::DimChanger)
            .Field("Box", &solidEncre::Box)
            .Field("barAcier", &solidEncre::barAcier);
    });
}

void RegisterSword(engine::ComponentRegistry& registry) {
    // Uses the sword list as it stands, without additions. `katana`, `Knife` and `Faux` take the
    // standard list instead, so they get no `Gaz` or `chargeBar` from it.
    const engine::ComponentRegistration<Sword> k_Sword("Sword", registry,
                                                       [](auto& f) { DescribeChargeSwordFields<Sword>(f); });
}

void RegisterTeleport(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<teleport> k_teleport("teleport", registry, [](auto& f) {
        // These are the same six names as in `teleportKnife`, in the same order. The list is
        // written out twice, so a field that both classes need has to be added in both places.
        f.Field("Corps", &teleport::Corps)
            .Field("PointToChange", &teleport::PointToChange)
            .Field("DistanceToTeleport", &teleport::DistanceToTeleport)
            .Field("xVeloce", &teleport::xVeloce)
            .Field("yVeloce", &teleport::yVeloce)
            .Field("time", &teleport::time);
    });
}

void RegisterTeleportable(engine::ComponentRegistry& registry) {
    // Close in name to `teleport` and `teleportKnife`, but none of their six fields is listed for
    // it.
    const engine::ComponentRegistration<teleportable> k_teleportable("teleportable", registry, [](auto&) {});
}

void RegisterTeleportKnife(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<teleportKnife> k_teleportKnife("teleportKnife", registry, [](auto& f) {
        // When an entry is copied from `teleport`, the class in front of the member has to be
        // changed too, because `&teleport::Corps` points into another class.
        f.Field("Corps", &teleportKnife::Corps)
            .Field("PointToChange", &teleportKnife::PointToChange)
            .Field("DistanceToTeleport", &teleportKnife::DistanceToTeleport)
            .Field("xVeloce", &teleportKnife::xVeloce)
            .Field("yVeloce", &teleportKnife::yVeloce)
            .Field("time", &teleportKnife::time);
    });
}

void RegisterTimeBomb(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<TimeBomb> k_TimeBomb("TimeBomb", registry, [](auto& f) {
        // `TimeBombe`, with an e at the end, is the member, and `TimeBomb` is the class. The last
        // three names are also standard weapon names, but this class lists them itself.
        f.Field("Explosion", &TimeBomb::Explosion)
            .Field("TimeBombe", &TimeBomb::TimeBombe)
            .Field("rb", &TimeBomb::rb)
            .Field("source", &TimeBomb::source)
            .Field("PowerAbility", &TimeBomb::PowerAbility);
    });
}

void RegisterTimeToLive(engine::ComponentRegistry& registry) {
    // The field is called `lifeTime`; the component's own name is not a field.
    const engine::ComponentRegistration<TimeToLive> k_TimeToLive(
        "TimeToLive", registry, [](auto& f) { f.Field("lifeTime", &TimeToLive::lifeTime); });
}

void RegisterTrap(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Trap> k_Trap("Trap", registry, [](auto& f) {
        // The name here is `Explose`, where `TimeBomb` and `BombExplosion` have `Explosion`. An
        // entry copied from those needs both its string and its pointer changed.
        f.Field("piege", &Trap::piege)
            .Field("ColorGrenade", &Trap::ColorGrenade)
            .Field("Explose", &Trap::Explose)
            .Field("source", &Trap::source)
            .Field("PowerAbility", &Trap::PowerAbility);
    });
}

void RegisterWeaponChoose(engine::ComponentRegistry& registry) {
    using C = weaponChoose;
    const engine::ComponentRegistration<C> k_weaponChoose("weaponChoose", registry, [](auto& f) {
        // Thirty names end in a single 2, as many as the main list has weapons. Ten of these also
        // have a second name ending in 22, such as `Marteau2` and `Marteau22`, which matches the
        // catalog's room for two parts per weapon. The last twelve names form six pairs ending in
        // blue and red, and `FlecheBLeu` has a capital L that the string has to keep.
        f.Field("Sword2", &C::Sword2)
            .Field("Yoyo2", &C::Yoyo2)
            .Field("Marteau2", &C::Marteau2)
            .Field("Marteau22", &C::Marteau22)
            .Field("Grappin2", &C::Grappin2)
            .Field("Grappin22", &C::Grappin22)
            .Field("Shoot2", &C::Shoot2)
            .Field("Baguette2", &C::Baguette2)
            .Field("Baguette22", &C::Baguette22)
            .Field("Arc2", &C::Arc2)
            .Field("Boot2", &C::Boot2)
            .Field("Punch2", &C::Punch2)
            .Field("Punch22", &C::Punch22)
            .Field("IceCream2", &C::IceCream2)
            .Field("Chaussure2", &C::Chaussure2)
            .Field("Chaussure22", &C::Chaussure22)
            .Field("Knife2", &C::Knife2)
            .Field("Guitare2", &C::Guitare2)
            .Field("Katana2", &C::Katana2)
            .Field("Bomb2", &C::Bomb2)
            .Field("PortalGun2", &C::PortalGun2)
            .Field("Lance2", &C::Lance2)
            .Field("Faux2", &C::Faux2)
            .Field("Hache2", &C::Hache2)
            .Field("Scie2", &C::Scie2)
            .Field("Scie22", &C::Scie22)
            .Field("Sniper2", &C::Sniper2)
            .Field("Bouclier2", &C::Bouclier2)
            .Field("Gauntlet2", &C::Gauntlet2)
            .Field("Spear2", &C::Spear2)
            .Field("Spear22", &C::Spear22)
            .Field("Lightsaber2", &C::Lightsaber2)
            .Field("Lightsaber22", &C::Lightsaber22)
            .Field("Bazouka2", &C::Bazouka2)
            .Field("Pioche2", &C::Pioche2)
            .Field("Pioche22", &C::Pioche22)
            .Field("Shuriken2", &C::Shuriken2)
            .Field("Pinceau2", &C::Pinceau2)
            .Field("Pinceau22", &C::Pinceau22)
            .Field("IronHand2", &C::IronHand2)
            .Field("FlecheBLeu", &C::FlecheBLeu)
            .Field("FlecheRouge", &C::FlecheRouge)
            .Field("BombBleu", &C::BombBleu)
            .Field("BombRouge", &C::BombRouge)
            .Field("PiocheBleu", &C::PiocheBleu)
            .Field("PiocheRouge", &C::PiocheRouge)
            .Field("PortalBleu", &C::PortalBleu)
            .Field("PortalRouge", &C::PortalRouge)
            .Field("LightSaberBleu", &C::LightSaberBleu)
            .Field("LightSaberRouge", &C::LightSaberRouge)
            .Field("EncreBleu", &C::EncreBleu)
            .Field("EncreRouge", &C::EncreRouge);
    });
}

void RegisterYoyo(engine::ComponentRegistry& registry) {
    const engine::ComponentRegistration<Yoyo> k_Yoyo("Yoyo", registry, [](auto& f) {
        DescribeWeaponFields<Yoyo>(f);
        // `IsBlue` stands beside the standard `isBlue`, as in `Boot` and `Bouclier`.
        // `ExplosionYoyo` and `trail` are also fields of `Boot`, listed there separately.
        f.Field("filDuYoyo", &Yoyo::filDuYoyo)
            .Field("Bras", &Yoyo::Bras)
            .Field("ExplosionYoyo", &Yoyo::ExplosionYoyo)
            .Field("ExplosionYoyoCollider", &Yoyo::ExplosionYoyoCollider)
            .Field("ImageIsReady", &Yoyo::ImageIsReady)
            .Field("trail", &Yoyo::trail)
            .Field("IsBlue", &Yoyo::IsBlue)
            .Field("speed", &Yoyo::speed);
    });
}

}  // namespace

// Has to run before anything looks these names up in the registry. The calls are in alphabetical
// order, letter case aside; no function uses the result of an earlier one, so a new call can go
// where its name belongs.
void RegisterWeaponComponents(engine::ComponentRegistry& registry) {
    // A new component needs its header included, a function of its own above and a call here. The
    // functions are in an unnamed namespace, so no other source file can call them, and one left
    // out of this list would never run.
    RegisterArc(registry);
    RegisterArmeBleu(registry);
    RegisterArmelul(registry);
    RegisterArmeRouge(registry);
    RegisterArmurerie(registry);
    RegisterArrow(registry);
    RegisterBaguette(registry);
    RegisterBall(registry);
    RegisterBanana(registry);
    RegisterBazouka(registry);
    RegisterBlockDes(registry);
    RegisterBlockrepul(registry);
    RegisterBomb(registry);
    RegisterBombEffector(registry);
    RegisterBombExplosion(registry);
    RegisterBoomerang(registry);
    RegisterBoot(registry);
    RegisterBouclier(registry);
    RegisterCollisionWeapon(registry);
    RegisterCustomEffectsManager(registry);
    RegisterDestroyOnHit(registry);
    RegisterDisemblr(registry);
    RegisterEffacable(registry);
    RegisterElectricity(registry);
    RegisterEncre(registry);
    RegisterEpeDoublePlayer(registry);
    RegisterExplosion(registry);
    RegisterExplsionActiveKnockBack(registry);
    RegisterFaux(registry);
    RegisterGauntlet(registry);
    RegisterGrappin(registry);
    RegisterGuitarre(registry);
    RegisterGun(registry);
    RegisterHache(registry);
    RegisterHammer(registry);
    RegisterIceCream(registry);
    RegisterInfinityGauntlet(registry);
    RegisterIronHand(registry);
    RegisterKatana(registry);
    RegisterKnife(registry);
    RegisterLance(registry);
    RegisterLancier(registry);
    RegisterLightsab(registry);
    RegisterMeteoreApparition(registry);
    RegisterMontagne(registry);
    RegisterMontagneApp(registry);
    RegisterPinceau(registry);
    RegisterPioche(registry);
    RegisterPlayer1(registry);
    RegisterPortal(registry);
    RegisterPortalGun(registry);
    RegisterRebondLaser(registry);
    RegisterSCi(registry);
    RegisterShuriken(registry);
    RegisterSkinad(registry);
    RegisterSkinBleu(registry);
    RegisterSkinRouge(registry);
    RegisterSniper(registry);
    RegisterSolidEncre(registry);
    RegisterSword(registry);
    RegisterTeleport(registry);
    RegisterTeleportable(registry);
    RegisterTeleportKnife(registry);
    RegisterTimeBomb(registry);
    RegisterTimeToLive(registry);
    RegisterTrap(registry);
    RegisterWeaponChoose(registry);
    RegisterYoyo(registry);
}

}  // namespace Tumblekin
