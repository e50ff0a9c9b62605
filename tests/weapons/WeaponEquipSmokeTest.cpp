// Every weapon number, worn in a started match: the human fighter takes it from its saved number,
// an opponent switches it on from its chooser row, and a few seconds of play raise no error. This
// is where a weapon table pointing at a missing or wrongly named template shows first.

#include <string>
#include <vector>

#include "MeleeTestSupport.h"
#include "engine/core/Handle.h"
#include "engine/physics/Joint2D.h"
#include "weapons/ArmeBleu.h"
#include "weapons/ArmeRouge.h"
#include "weapons/WeaponCatalog.h"
#include "weapons/weaponChoose.h"

namespace Tumblekin {
namespace {

constexpr double kPlaySeconds = 3.0;

std::vector<int> CatalogNumbers() {
    std::vector<int> numbers;
    for (const WeaponCatalog::Entry& entry : WeaponCatalog::All()) numbers.push_back(entry.number);
    return numbers;
}

// "" when the part holding the weapon is switched on, carries the number and (while its fighter
// still stands: a beaten fighter's joints all break) is jointed to a limb.
std::string WornWeaponFault(engine::GameObject* fighter, int number, bool human, bool jointed) {
    if (!fighter) return "the fighter is gone";
    engine::GameObject* weapon = nullptr;
    if (human) {
        if (auto* marker = fighter->GetComponentInChildren<ArmeBleu>(true)) {
            if (marker->num != number) return "the human holds weapon " + std::to_string(marker->num);
            weapon = &marker->gameObject();
        }
    } else {
        for (ArmeRouge* marker : fighter->GetComponentsInChildren<ArmeRouge>(true))
            if (marker->num == number && marker->gameObject().activeInHierarchy()) weapon = &marker->gameObject();
    }
    if (!weapon) return "no weapon with its number is worn";
    if (!weapon->activeInHierarchy()) return "the weapon is switched off";
    if (!jointed) return "";
    auto* joint = weapon->GetComponentInChildren<engine::Joint2D>(true);
    if (!joint || !joint->connectedBody.Get()) return "the weapon hangs on no limb";
    return "";
}

class WeaponEquipSmoke : public MeleeArena, public ::testing::WithParamInterface<int> {};

TEST_P(WeaponEquipSmoke, HumanAndOpponentWearTheWeaponThroughAMatchWithoutErrors) {
    const int number = GetParam();
    const WeaponCatalog::Entry* entry = WeaponCatalog::ByNumber(number);
    ASSERT_NE(entry, nullptr);
    Steps(1);  // the arena's bare aim stick complains of its missing image once, before the fighters come
    engine::LogCapture log;

    CustomConstants::weaponB = number;
    Player* human = SpawnFighter("Stickman", -3.0f);
    ASSERT_NE(human, nullptr);
    arena_->Player1 = human;
    Player* opponent = SpawnFighter("Enemy", 3.0f);
    ASSERT_NE(opponent, nullptr);
    Steps(1);  // the human equips in its Start

    // Extra weapons have no chooser row: the opponent goes without.
    const bool opponentArmed = number <= WeaponCatalog::kWeaponCount;
    if (opponentArmed) {
        auto* chooser = opponent->GetComponentInChildren<weaponChoose>(true);
        ASSERT_NE(chooser, nullptr);
        CustomConstants::weaponR = number;
        chooser->ChooseWeapon(number - 1);
        for (const std::string& part : entry->enemyObjects) {
            if (part.empty()) continue;
            ASSERT_NE(chooser->Part(part), nullptr) << "the arsenal has no " << part;
            EXPECT_TRUE(chooser->Part(part)->activeSelf()) << part << " stays switched off";
        }
    }

    Steps(2);  // the opponent's weapon starts
    EXPECT_EQ(WornWeaponFault(&human->gameObject(), number, true, true), "") << entry->name << " on the human";
    if (opponentArmed) {
        EXPECT_EQ(WornWeaponFault(&opponent->gameObject(), number, false, true), "")
            << entry->name << " on the opponent";
    }

    // The fight may beat either fighter (rocket gloves do), so afterwards the weapons need only be there.
    engine::Handle<engine::GameObject> humanRoot(&human->gameObject());
    engine::Handle<engine::GameObject> opponentRoot(&opponent->gameObject());
    engine::Runtime::Get().RunFor(kPlaySeconds);
    EXPECT_EQ(WornWeaponFault(humanRoot.Get(), number, true, false), "") << entry->name << " on the human";
    if (opponentArmed) {
        EXPECT_EQ(WornWeaponFault(opponentRoot.Get(), number, false, false), "") << entry->name << " on the opponent";
    }
    for (const auto& [level, line] : log.Lines())
        EXPECT_NE(level, engine::LogLevel::Error) << entry->name << ": " << line;
}

INSTANTIATE_TEST_SUITE_P(EveryNumber, WeaponEquipSmoke, ::testing::ValuesIn(CatalogNumbers()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Weapon" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace Tumblekin
