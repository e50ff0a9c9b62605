/*
 * Checks which weapon a fighter ends up with, using the shipped fighter templates. The choice
 * travels through the globals weaponB and weaponR, which must be set before the code that reads
 * them runs: the human's start or the chooser's ChooseWeapon. The human tests go through a helper
 * that builds a fighter, runs one frame and reads the held weapon's number, while the chooser
 * tests look at which parts are switched on. The fixture resets the runtime around each test and
 * puts both globals back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Joint2D.h"
#include "weapons/Player1.h"
#include "match/CustomGameManager.h"
#include "state/CustomConstants.h"
#include "weapons/ArmeBleu.h"
#include "weapons/WeaponCatalog.h"
#include "weapons/weaponChoose.h"

namespace Tumblekin {
namespace {

// A failed load is recorded with the template's name and the loader's own message.
std::shared_ptr<engine::Template> Load(const std::string& name) {
    std::string error;
    auto loaded = engine::Assets::LoadTemplate(name, error);
    EXPECT_TRUE(loaded) << name << ": " << error;
    return loaded;
}

class Equipping : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
        engine::SceneFiles::Install(TUMBLEKIN_ASSETS_DIR);
        // These globals outlive the runtime reset, so without saving and restoring them one test's
        // choice would leak into the next.
        savedB_ = CustomConstants::weaponB;
        savedR_ = CustomConstants::weaponR;
    }
    void TearDown() override {
        CustomConstants::weaponB = savedB_;
        CustomConstants::weaponR = savedR_;
        engine::Runtime::Reset();
    }
    // The number of the weapon the human fighter holds after it started, or 0 for none.
    int EquippedNumber(int weaponB) {
        CustomConstants::weaponB = weaponB;
        // The temporary pointer from Load keeps the template alive until the end of this
        // statement, which covers the whole Instantiate call.
        engine::GameObject* fighter = engine::Instantiate(*Load("templates/fighters/Stickman"));
        // The weapon is equipped when the fighter starts, which takes a frame, so looking before
        // this would find none.
        engine::Runtime::Get().Frame(1.0f / 60.0f);
        ArmeBleu* held = fighter->GetComponentInChildren<ArmeBleu>(true);
        // Copied out before the fighter is destroyed, because the weapon goes with it.
        const int number = held ? held->num : 0;
        engine::Runtime::Get().DestroyImmediate(fighter);
        return number;
    }
    int32_t savedB_ = 1;
    int32_t savedR_ = 0;
};

TEST_F(Equipping, HumanTemplatesListTheCatalogInNumberOrder) {
    engine::GameObject* fighter = engine::Instantiate(*Load("templates/fighters/Stickman"));
    auto* human = fighter->GetComponent<Player1>();
    ASSERT_NE(human, nullptr);
    const auto expected = WeaponCatalog::WeaponTemplates();
    ASSERT_EQ(human->Weapons.size(), expected.size());
    ASSERT_EQ(expected.size(), static_cast<size_t>(WeaponCatalog::kWeaponCount));
    // The loaded template is dropped. The call counts for the check inside Load, which fails for a
    // catalog entry that cannot be loaded.
    for (size_t i = 0; i < expected.size(); ++i) Load(expected[i]);
    EXPECT_EQ(human->ExtraWeapons.size(), WeaponCatalog::ExtraWeaponTemplates().size());
}

TEST_F(Equipping, ByNumber) {
    EXPECT_EQ(EquippedNumber(1), 1);
    EXPECT_EQ(EquippedNumber(2), 2);
    EXPECT_EQ(EquippedNumber(30), 30);
    // 31 can be equipped by number, although the random choice tested below stops at 30.
    EXPECT_EQ(EquippedNumber(31), 31);
}

// Random: any weapon but the first list entry.
TEST_F(Equipping, ZeroInAMatchIsRandomButNeverTheFirst) {
    for (int i = 0; i < 25; ++i) {
        const int number = EquippedNumber(0);
        // The lower bound also catches a fighter left without a weapon, which would report 0.
        EXPECT_GE(number, 2);
        EXPECT_LE(number, 30);
    }
}

TEST_F(Equipping, ZeroInTheMainMenuEquipsNothing) {
    // Set before the fighter is built, because the mode decides what zero means: a random weapon
    // in a match, none in the menu.
    CustomGameManager::Instance()->currentGameMode = Constants::MainMenu;
    EXPECT_EQ(EquippedNumber(0), 0);
}

TEST_F(Equipping, ChooserRowsSwitchOnTheirParts) {
    engine::GameObject* enemy = engine::Instantiate(*Load("templates/fighters/Enemy"));
    auto* chooser = enemy->GetComponentInChildren<weaponChoose>(true);
    ASSERT_NE(chooser, nullptr);
    // Asserted up front, because the checks below dereference parts by name.
    for (const std::string& part : weaponChoose::PartNames()) ASSERT_NE(chooser->Part(part), nullptr) << part;

    CustomConstants::weaponR = 1;
    chooser->ChooseWeapon(0);  // 0: the saved opponents' weapon, row weaponR - 1
    EXPECT_TRUE(chooser->Part("Sword2")->activeSelf());
    auto* joint = chooser->Part("Sword2")->GetComponent<engine::Joint2D>();
    ASSERT_NE(joint, nullptr);
    EXPECT_NE(joint->connectedBody.Get(), nullptr);  // jointed to the hand

    // A number other than 0 is the row itself. weaponR is still 1, which would lead back to row 0
    // and the sword, so the two hammer parts show that the argument was used.
    chooser->ChooseWeapon(1);
    EXPECT_TRUE(chooser->Part("Marteau2")->activeSelf());
    EXPECT_TRUE(chooser->Part("Marteau22")->activeSelf());
}

TEST_F(Equipping, ChooserRowOutsideTheTableSwitchesNothingOn) {
    engine::GameObject* enemy = engine::Instantiate(*Load("templates/fighters/Enemy"));
    auto* chooser = enemy->GetComponentInChildren<weaponChoose>(true);
    ASSERT_NE(chooser, nullptr);
    CustomConstants::weaponR = 0;
    // 30 and -1 are outside the table as they stand. 0 falls back on weaponR, and 0 - 1 = -1 is
    // outside it too.
    for (int row : {30, -1, 0}) {
        chooser->ChooseWeapon(row);
        for (const std::string& part : weaponChoose::PartNames()) EXPECT_FALSE(chooser->Part(part)->activeSelf()) << row;
    }
}

}  // namespace
}  // namespace Tumblekin
