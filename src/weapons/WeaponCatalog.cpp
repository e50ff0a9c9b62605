#include "weapons/WeaponCatalog.h"

namespace Tumblekin {
namespace {

WeaponCatalog::Entry Make(int number, std::string name, std::string weaponClass, std::string templateBase,
                          std::string enemyA, std::string enemyB = "", bool standIn = true) {
    return {number, std::move(name), std::move(weaponClass), "templates/weapons/" + templateBase,
            {std::move(enemyA), std::move(enemyB)}, standIn};
}

std::vector<WeaponCatalog::Entry> BuildTable() {
    constexpr bool kBuilt = false;
    return {
        Make(1, "Sword", "Sword", "Sword", "Sword2", "", kBuilt),
        Make(2, "Hammer", "Hammer", "Hammer", "Marteau22", "Marteau2", kBuilt),
        Make(3, "Grappling hook", "grappin", "GrapplingHook", "Grappin2", "Grappin22"),
        Make(4, "Gun", "Gun", "ranged/Gun", "Shoot2", "", kBuilt),
        Make(5, "Guitar", "Guitarre", "random/Guitar", "Guitare2", "", kBuilt),
        Make(6, "Knife", "Knife", "melee/Knife", "Knife2", "", kBuilt),
        Make(7, "Bow", "Arc", "ranged/Bow", "Arc2", "", kBuilt),
        Make(8, "Boomerang", "Boomerang", "ranged/Boomerang", "Boot2", "", kBuilt),
        Make(9, "Rocket gloves", "Gauntlet", "melee/RocketGloves", "Punch22", "Punch2", kBuilt),
        Make(10, "Ice cream", "IceCream", "ranged/IceCream", "IceCream2", "", kBuilt),
        Make(11, "Iron hand", "IronHand", "random/IronHand", "IronHand2", "", kBuilt),
        Make(12, "Yoyo", "Yoyo", "melee/Yoyo", "Yoyo2", "", kBuilt),
        Make(13, "Wand", "Baguette", "random/Wand", "Baguette22", "Baguette2", kBuilt),
        Make(14, "Katana", "katana", "melee/Katana", "Katana2", "", kBuilt),
        Make(15, "Bomb thrower", "bomb", "ranged/BombThrower", "Bomb2", "", kBuilt),
        Make(16, "Portal gun", "PortalGun", "ranged/PortalGun", "PortalGun2", "", kBuilt),
        Make(17, "Scythe", "Faux", "melee/Scythe", "Faux2", "", kBuilt),
        Make(18, "Saw", "SCi", "melee/Saw", "Scie2", "Scie22", kBuilt),
        Make(19, "Axe", "Hache", "melee/Axe", "Hache2", "", kBuilt),
        Make(20, "Lance", "Lance", "melee/Lance", "Lance2", "", kBuilt),
        Make(21, "Sniper rifle", "Sniper", "ranged/Sniper", "Sniper2", "", kBuilt),
        Make(22, "Shield", "Bouclier", "melee/Shield", "Bouclier2", "", kBuilt),
        Make(23, "Infinity glove", "InfinityGauntlet", "random/InfinityGlove", "Gauntlet2", "", kBuilt),
        Make(24, "Electric spear", "Lancier", "melee/ElectricSpear", "Spear22", "Spear2", kBuilt),
        Make(25, "Light saber", "lightsab", "melee/LightSaber", "Lightsaber2", "Lightsaber22", kBuilt),
        Make(26, "Bazooka", "Bazouka", "ranged/Bazooka", "Bazouka2", "", kBuilt),
        Make(27, "Pickaxe", "Pioche", "random/Pickaxe", "Pioche22", "Pioche2", kBuilt),
        Make(28, "Shuriken", "Shuriken", "ranged/Shuriken", "Shuriken2", "", kBuilt),
        Make(29, "Boots", "Boot", "melee/Boots", "Chaussure2", "Chaussure22", kBuilt),
        Make(30, "Paint brush", "Pinceau", "PaintBrush", "Pinceau22", "Pinceau2"),
        // Weapons of the extra list have no opponent row.
        Make(31, "Great sword", "Sword", "GreatSword", "", "", kBuilt),
    };
}

}  // namespace

const std::vector<WeaponCatalog::Entry>& WeaponCatalog::All() {
    static const std::vector<Entry> table = BuildTable();
    return table;
}

const WeaponCatalog::Entry* WeaponCatalog::ByNumber(int number) {
    for (const Entry& entry : All())
        if (entry.number == number) return &entry;
    return nullptr;
}

const WeaponCatalog::Entry* WeaponCatalog::ByChooserRow(int row) {
    if (row < 0 || row >= kWeaponCount) return nullptr;
    return ByNumber(row + 1);
}

std::vector<std::string> WeaponCatalog::WeaponTemplates() {
    std::vector<std::string> names;
    for (const Entry& entry : All())
        if (entry.number <= kWeaponCount) names.push_back(entry.templateName);
    return names;
}

std::vector<std::string> WeaponCatalog::ExtraWeaponTemplates() {
    std::vector<std::string> names;
    for (const Entry& entry : All())
        if (entry.number >= kFirstExtra) names.push_back(entry.templateName);
    return names;
}

}  // namespace Tumblekin
