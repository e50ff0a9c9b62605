// The effect registry of the shipped main scene: every effect the human fighter's weapons take from
// it exists, and in a match the human's weapon fires the registry's effect, not a copy of its own.

#include <functional>
#include <string>
#include <vector>

#include "../match/MatchSceneFixture.h"
#include "engine/core/Transform.h"
#include "weapons/Baguette.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/Hache.h"
#include "weapons/Lancier.h"

namespace Tumblekin {
namespace {

using Object = CustomEffectsManager::Object;
using Objects = CustomEffectsManager::Objects;

// Pairs a name for failure messages with a reader that returns the effect as a list, so single
// fields and list fields go through the same checks.
struct Entry {
    const char* name;
    // A function rather than the objects themselves, because the table is built before any scene
    // has been booted.
    std::function<std::vector<Object>(const CustomEffectsManager&)> objects;
};

// A reference that names nothing still yields a list of one, so it is caught by the check on each
// object and not by the check for an empty list.
std::vector<Object> One(const Object& object) { return {object}; }

// Nothing ties a name to the field its lambda reads, so the two must be kept in step by hand. A
// field added to the registry is checked only once it has a row here.
const Entry kEntries[] = {
    {"collision", [](const auto& r) { return One(r.collision); }},
    {"Bullets", [](const auto& r) { return r.Bullets; }},
    {"MegaBullets", [](const auto& r) { return r.MegaBullets; }},
    {"wandBullet", [](const auto& r) { return One(r.wandBullet); }},
    {"wandBox", [](const auto& r) { return r.wandBox; }},
    {"wandTeleportation", [](const auto& r) { return One(r.wandTeleportation); }},
    {"BowArrows", [](const auto& r) { return r.BowArrows; }},
    {"explosionBoomerang", [](const auto& r) { return One(r.explosionBoomerang); }},
    {"GloveProjectile1", [](const auto& r) { return One(r.GloveProjectile1); }},
    {"GloveProjectile2", [](const auto& r) { return One(r.GloveProjectile2); }},
    {"IcecreamMountain", [](const auto& r) { return One(r.IcecreamMountain); }},
    {"bootExplosion", [](const auto& r) { return One(r.bootExplosion); }},
    {"GuitarBreath", [](const auto& r) { return One(r.GuitarBreath); }},
    {"GuitarAttack", [](const auto& r) { return One(r.GuitarAttack); }},
    {"BombsProjectile", [](const auto& r) { return r.BombsProjectile; }},
    {"PortalEffect1", [](const auto& r) { return One(r.PortalEffect1); }},
    {"PortalEffect2", [](const auto& r) { return One(r.PortalEffect2); }},
    {"ElectricSphereLance", [](const auto& r) { return One(r.ElectricSphereLance); }},
    {"AxHit", [](const auto& r) { return One(r.AxHit); }},
    {"SniperBullet", [](const auto& r) { return One(r.SniperBullet); }},
    {"shieldShockWave", [](const auto& r) { return One(r.shieldShockWave); }},
    {"stopTimeInfinityGauntlet", [](const auto& r) { return One(r.stopTimeInfinityGauntlet); }},
    {"LightSabElectric", [](const auto& r) { return One(r.LightSabElectric); }},
    {"LightSabPushing", [](const auto& r) { return One(r.LightSabPushing); }},
    {"BazookaBanana", [](const auto& r) { return One(r.BazookaBanana); }},
    {"SickleTNT", [](const auto& r) { return One(r.SickleTNT); }},
    {"SickleRock", [](const auto& r) { return One(r.SickleRock); }},
    {"SicklePiston", [](const auto& r) { return One(r.SicklePiston); }},
    {"shuriken", [](const auto& r) { return One(r.shuriken); }},
    {"brushEffect", [](const auto& r) { return r.brushEffect; }},
};

class EffectRegistry : public MatchScene {};

TEST_F(EffectRegistry, TheMainSceneHoldsEveryEffectWaitingUnseen) {
    Boot();
    // Fetched after Boot, because the registry belongs to the scene that Boot loads.
    CustomEffectsManager* registry = CustomEffectsManager::instance.Get();
    ASSERT_NE(registry, nullptr);
    for (const Entry& entry : kEntries) {
        const std::vector<Object> objects = entry.objects(*registry);
        // Without this an empty list would pass, as the loop below would have nothing to check.
        EXPECT_FALSE(objects.empty()) << entry.name;
        for (const Object& object : objects) {
            // Stops the test here, because the next check dereferences the object.
            ASSERT_TRUE(object) << entry.name << " names nothing";
            EXPECT_FALSE(object->activeSelf()) << entry.name << ": " << object->Path() << " shows before any weapon fires it";
        }
    }
}

// A match with the weapon of this number in the human's hand (the brush's ink, which takes the
// registry's pieces when it is first flicked, is followed in the specials' match cases); `fired` reads the effect the weapon
// holds and `registered` the registry's.
struct TakenCase {
    // Used in the failure message and also as the source of the test's name, so it must differ
    // from row to row.
    const char* weapon;
    int number;
    std::function<engine::GameObject*(Player&)> fired;
    std::function<engine::GameObject*(const CustomEffectsManager&)> registered;
};

// The caller has to name W, as in WeaponOf<Hache>(p), since it cannot be deduced from the
// arguments.
template <class W> W* WeaponOf(Player& fighter) { return fighter.GetComponentInChildren<W>(true); }

// Each row sets the field a weapon holds against the registry field it should have come from. The
// axe and the spear both keep theirs in a field called Montagne, yet are matched with different
// registry entries.
const TakenCase kTaken[] = {
    {"axe", 19, [](Player& p) { return WeaponOf<Hache>(p)->Montagne.Get(); },
     [](const auto& r) { return r.AxHit.Get(); }},
    {"electric spear", 24, [](Player& p) { return WeaponOf<Lancier>(p)->Montagne.Get(); },
     [](const auto& r) { return r.ElectricSphereLance.Get(); }},
    {"wand", 13, [](Player& p) { return WeaponOf<Baguette>(p)->Teleportation.Get(); },
     [](const auto& r) { return r.wandTeleportation.Get(); }},
};

// MatchScene already brings in gtest's Test class, so only the parameter interface is added.
// Deriving from TestWithParam as well would bring in a second Test base.
class EffectTaken : public MatchScene, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(EffectTaken, TheHumansWeaponFiresTheRegistrysEffect) {
    // The choice goes into the store before the game boots and the match begins, so it is already
    // there when the fighter gets its weapon.
    Store(StoreKeys::WeaponPlayer, GetParam().number);
    Boot();
    StartMatch(&CustomGameManager::StartGameTwoPlayers);
    Manager()->StartGamePlay();
    // Gives the fighter and its weapon frames to run in before the weapon's effect is read.
    Frames(2);
    CustomEffectsManager* registry = CustomEffectsManager::instance.Get();
    ASSERT_NE(registry, nullptr);
    Player* human = Arena()->Player1.Get();
    ASSERT_NE(human, nullptr);
    engine::GameObject* registered = GetParam().registered(*registry);
    // Has to come before the comparison: if both sides were null they would compare equal and the
    // test would pass with no effect at all.
    ASSERT_NE(registered, nullptr);
    // Compares addresses, so a copy fails even if it looks exactly like the registry's effect.
    EXPECT_EQ(GetParam().fired(*human), registered) << GetParam().weapon << " keeps an effect of its own";
}

// Runs the test once for each row of the table. The last argument builds the readable part of each
// test's name.
INSTANTIATE_TEST_SUITE_P(ShippedWeapons, EffectTaken, ::testing::ValuesIn(kTaken),
                         [](const ::testing::TestParamInfo<TakenCase>& info) {
                             std::string name = info.param.weapon;
                             // gtest accepts only letters, digits and underscores in these names,
                             // so "electric spear" becomes "electric_spear".
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace Tumblekin
