/*
 * Holds the fixed table that ties a weapon's number to its display name, class, template path and
 * opponent names. The table is built on the first call to All and shared from then on; the lookups
 * and template lists read it through All. Lookups go by the `number` field, while the template
 * lists keep the table's order, so moving a row changes those lists but not the lookups.
 */
#include "weapons/WeaponCatalog.h"

namespace Tumblekin {
namespace {

// Puts the shared folder in front of the template: "ranged/Gun" becomes
// "templates/weapons/ranged/Gun". The braces fill Entry by position, so their order must match its
// fields.
WeaponCatalog::Entry Make(int number, std::string name, std::string weaponClass, std::string templateBase,
                          std::string enemyA, std::string enemyB = "") {
    return {number, std::move(name), std::move(weaponClass), "templates/weapons/" + templateBase,
            {std::move(enemyA), std::move(enemyB)}};
}

// Class names are not unique: 1 and 31 both use "Sword" and differ by template. Keep the numbers
// unique, since ByNumber stops at the first match.
std::vector<WeaponCatalog::Entry> BuildTable() {
    return {
        Make(1, "Sword", "Sword", "Sword", "Sword2", ""),
        Make(2, "Hammer", "Hammer", "Hammer", "Marteau22", "Marteau2"),
        Make(3, "Grappling hook", "grappin", "GrapplingHook", "Grappin2", "Grappin22"),
        Make(4, "Gun", "Gun", "ranged/Gun", "Shoot2", ""),
        Make(5, "Guitar", "Guitarre", "random/Guitar", "Guitare2", ""),
        Make(6, "Knife", "Knife", "melee/Knife", "Knife2", ""),
        Make(7, "Bow", "Arc", "ranged/Bow", "Arc2", ""),
        Make(8, "Boomerang", "Boomerang", "ranged/Boomerang", "Boot2", ""),
        Make(9, "Rocket gloves", "Gauntlet", "melee/RocketGloves", "Punch22", "Punch2"),
        Make(10, "Ice cream", "IceCream", "ranged/IceCream", "IceCream2", ""),
        Make(11, "Iron hand", "IronHand", "random/IronHand", "IronHand2", ""),
        Make(12, "Yoyo", "Yoyo", "melee/Yoyo", "Yoyo2", ""),
        Make(13, "Wand", "Baguette", "random/Wand", "Baguette22", "Baguette2"),
        Make(14, "Katana", "katana", "melee/Katana", "Katana2", ""),
        Make(15, "Bomb thrower", "bomb", "ranged/BombThrower", "Bomb2", ""),
        Make(16, "Portal gun", "PortalGun", "ranged/PortalGun", "PortalGun2", ""),
        Make(17, "Scythe", "Faux", "melee/Scythe", "Faux2", ""),
        Make(18, "Saw", "SCi", "melee/Saw", "Scie2", "Scie22"),
        Make(19, "Axe", "Hache", "melee/Axe", "Hache2", ""),
        Make(20, "Lance", "Lance", "melee/Lance", "Lance2", ""),
        Make(21, "Sniper rifle", "Sniper", "ranged/Sniper", "Sniper2", ""),
        Make(22, "Shield", "Bouclier", "melee/Shield", "Bouclier2", ""),
        Make(23, "Infinity glove", "InfinityGauntlet", "random/InfinityGlove", "Gauntlet2", ""),
        Make(24, "Electric spear", "Lancier", "melee/ElectricSpear", "Spear22", "Spear2"),
        Make(25, "Light saber", "lightsab", "melee/LightSaber", "Lightsaber2", "Lightsaber22"),
        Make(26, "Bazooka", "Bazouka", "ranged/Bazooka", "Bazouka2", ""),
        Make(27, "Pickaxe", "Pioche", "random/Pickaxe", "Pioche22", "Pioche2"),
        Make(28, "Shuriken", "Shuriken", "ranged/Shuriken", "Shuriken2", ""),
        Make(29, "Boots", "Boot", "melee/Boots", "Chaussure2", "Chaussure22"),
        Make(30, "Paint brush", "Pinceau", "PaintBrush", "Pinceau22", "Pinceau2"),
        // Weapons of the extra list have no opponent row.
        Make(31, "Great sword", "Sword", "GreatSword", "", ""),
    };
}

}  // namespace

const std::vector<WeaponCatalog::Entry>& WeaponCatalog::All() {
    // Pointers and references handed out stay valid because this const table is not rebuilt.
    static const std::vector<Entry> table = BuildTable();
    return table;
}

const WeaponCatalog::Entry* WeaponCatalog::ByNumber(int number) {
    for (const Entry& entry : All())
        if (entry.number == number) return &entry;
    // A number that isn't in the table gives null, so callers must check.
    return nullptr;
}

// Rows count from 0 and numbers from 1: row 0 is the sword, row 3 the gun. A row at or past
// kWeaponCount gives null even if the table has that number.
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

// The two lists split the table by number: up to kWeaponCount in the one above, from kFirstExtra
// in this one.
std::vector<std::string> WeaponCatalog::ExtraWeaponTemplates() {
    std::vector<std::string> names;
    for (const Entry& entry : All())
        if (entry.number >= kFirstExtra) names.push_back(entry.templateName);
    return names;
}

}  // namespace Tumblekin
