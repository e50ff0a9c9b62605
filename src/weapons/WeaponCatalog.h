#pragma once

#include <array>
#include <string>
#include <vector>

namespace Tumblekin {

// Which weapon each number means, in one place: the player's saved weapon number (`weaponB`, the
// `Weapons` and `ExtraWeapons` lists of the human templates), the rows of the opponents'
// `ChooseWeapon` (row n is weapon number n + 1) and the shop's weapon cards all read it.
class WeaponCatalog {
public:
    struct Entry {
        int number = 0;                           // 1 to 30: `Weapons`; 31 and on: `ExtraWeapons`
        std::string name;                         // shown in the shop
        std::string weaponClass;                  // the weapon component the weapon carries
        std::string templateName;                 // the human fighter's template, "templates/weapons/<...>"
        std::array<std::string, 2> enemyObjects;  // the side-2 weapon parts switched on by its row
    };

    // Weapons of the main list, numbers 1 to 30.
    static constexpr int kWeaponCount = 30;
    // The first number of the extra list.
    static constexpr int kFirstExtra = 31;

    static const std::vector<Entry>& All();
    // The entry of a weapon number, or null for numbers no weapon has.
    static const Entry* ByNumber(int number);
    // The entry of a `ChooseWeapon` row (0 to 29), or null.
    static const Entry* ByChooserRow(int row);
    // Template names for the human templates' lists, in number order.
    static std::vector<std::string> WeaponTemplates();
    static std::vector<std::string> ExtraWeaponTemplates();
};

}  // namespace Tumblekin
