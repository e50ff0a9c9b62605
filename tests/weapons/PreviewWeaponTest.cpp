// The shop's preview fighter is rebuilt at every choice; its weapon must go with it. The preview
// hangs below the game manager, which lives on across scene loads, so a weapon left behind there
// would float over the menus and join every later match.

#include <string>
#include <vector>

#include "../shop/ShopSceneFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Player.h"
#include "weapons/ArmeBleu.h"
#include "weapons/Effacable.h"

namespace Tumblekin {
namespace {

class PreviewWeapon : public ShopScene {
protected:
    static int WeaponsShown() {
        return static_cast<int>(engine::Runtime::Get().FindObjectsOfType<Effacable>(true).size());
    }
    // Bodies that belong to no fighter: whatever a removed fighter left behind.
    static int BodiesWithoutFighter() {
        int loose = 0;
        for (engine::Rigidbody2D* body : engine::Runtime::Get().FindObjectsOfType<engine::Rigidbody2D>(true))
            if (!body->GetComponentInParent<Player>(true)) ++loose;
        return loose;
    }
    static void Choose(int weaponNumber) {
        CustomConstants::weaponB = weaponNumber;
        PlayerPreview::Current()->ShowPlayer();
        Frames(1);  // the old fighter goes at the end of the frame, the new one starts
    }
};

TEST_F(PreviewWeapon, TenRebuildsLeaveOnlyTheShownFightersWeapon) {
    CustomConstants::weaponB = 1;
    Open();
    ASSERT_NE(PlayerPreview::Current(), nullptr);
    const int looseAtStart = BodiesWithoutFighter();
    // Rocket gloves, electric spear, wand, pickaxe...: weapons with two hands or many effect pieces.
    const std::vector<int> choices = {2, 9, 24, 13, 27, 16, 3, 30, 29, 2};
    for (int number : choices) Choose(number);
    EXPECT_EQ(WeaponsShown(), 1);
    EXPECT_EQ(BodiesWithoutFighter(), looseAtStart) << "bodies left behind by ten rebuilds";
    auto markers = engine::Runtime::Get().FindObjectsOfType<ArmeBleu>(true);
    ASSERT_EQ(markers.size(), 1u) << "the preview holds more than the chosen weapon";
    EXPECT_EQ(markers.front()->num, 2) << "the hammer chosen last";
}

}  // namespace
}  // namespace Tumblekin
