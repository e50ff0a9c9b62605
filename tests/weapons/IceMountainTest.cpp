// The solid ice-cream mountain swells out of the ground by growing its shape every step. Growing
// into a limb that lies on the ground clamped the limb between the two and tore it from its
// joint, so the mountain is a wall for the other side's blades and shots and lets every body
// through, as the block bubble does.
#include <string>

#include "MeleeTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

namespace Tumblekin {
namespace {

struct MountainSource {
    const char* name;
    const char* templateName;
    const char* solidPath;  // below the template's root
    const char* ownWeapons;
    const char* otherWeapons;
};

class IceMountain : public MeleeArena, public ::testing::WithParamInterface<MountainSource> {};

TEST_P(IceMountain, StopsTheOtherSidesBladesAndLetsEveryBodyThrough) {
    const MountainSource& source = GetParam();
    auto shipped = Load(source.templateName);
    ASSERT_TRUE(shipped) << source.templateName;
    engine::GameObject* root = engine::Instantiate(*shipped, engine::Vec2{0.0f, 0.0f}, 0.0f);
    ASSERT_TRUE(root);
    engine::Transform* solid = root->transform().Find(source.solidPath);
    ASSERT_TRUE(solid) << source.solidPath;
    const int layer = solid->gameObject().layer();
    auto touches = [layer](const char* other) {
        return !engine::Physics2D::GetIgnoreLayerCollision(layer, engine::Physics2D::NameToLayer(other));
    };
    EXPECT_FALSE(touches("Player1Body"));
    EXPECT_FALSE(touches("Player2Body"));
    EXPECT_FALSE(touches(source.ownWeapons)) << "its own side swings freely through it";
    EXPECT_TRUE(touches(source.otherWeapons));
    EXPECT_TRUE(touches("Projectile"));
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, IceMountain,
    ::testing::Values(MountainSource{"TheHumansFromTheEffectRegistry", "templates/weapons/EffectsManager",
                                     "IcecreamMountain_MountainSolid", "Player1Weapon", "Player2Weapon"},
                      MountainSource{"TheHumansOwn", "templates/weapons/ranged/IceCream", "Weapon/MountainSolid",
                                     "Player1Weapon", "Player2Weapon"},
                      MountainSource{"TheOpponents", "templates/weapons/ranged/IceCreamEnemy", "MountainSolid",
                                     "Player2Weapon", "Player1Weapon"}),
    [](const ::testing::TestParamInfo<MountainSource>& info) { return info.param.name; });

}  // namespace
}  // namespace Tumblekin
