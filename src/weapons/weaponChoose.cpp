/*
 * Turns a weapon row number into active weapon objects on a fighter. ChooseWeapon gets the row's
 * entry from WeaponCatalog, resolves each part name in it to a member handle through one static
 * table, then mounts and activates the object. PartNames and Part read that same table, so each
 * listed name can also be looked up. ChooseWeapon itself deactivates no part chosen earlier.
 */
#include "weapons/weaponChoose.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "fighters/Player.h"
#include "state/CustomConstants.h"
#include "weapons/SkinRouge.h"
#include "weapons/WeaponCatalog.h"
#include "weapons/WeaponMount.h"

namespace Tumblekin {
namespace {

using C = weaponChoose;

const std::vector<std::pair<std::string, weaponChoose::Object weaponChoose::*>>& Parts() {
    // A part name in the catalogue must match a string here exactly, or ChooseWeapon skips it
    // without notice. A new handle member needs its own row.
    static const std::vector<std::pair<std::string, weaponChoose::Object weaponChoose::*>> parts = {
        {"Sword2", &C::Sword2},
        {"Yoyo2", &C::Yoyo2},
        {"Marteau2", &C::Marteau2},
        {"Marteau22", &C::Marteau22},
        {"Grappin2", &C::Grappin2},
        {"Grappin22", &C::Grappin22},
        {"Shoot2", &C::Shoot2},
        {"Baguette2", &C::Baguette2},
        {"Baguette22", &C::Baguette22},
        {"Arc2", &C::Arc2},
        {"Boot2", &C::Boot2},
        {"Punch2", &C::Punch2},
        {"Punch22", &C::Punch22},
        {"IceCream2", &C::IceCream2},
        {"Chaussure2", &C::Chaussure2},
        {"Chaussure22", &C::Chaussure22},
        {"Knife2", &C::Knife2},
        {"Guitare2", &C::Guitare2},
        {"Katana2", &C::Katana2},
        {"Bomb2", &C::Bomb2},
        {"PortalGun2", &C::PortalGun2},
        {"Lance2", &C::Lance2},
        {"Faux2", &C::Faux2},
        {"Hache2", &C::Hache2},
        {"Scie2", &C::Scie2},
        {"Scie22", &C::Scie22},
        {"Sniper2", &C::Sniper2},
        {"Bouclier2", &C::Bouclier2},
        {"Gauntlet2", &C::Gauntlet2},
        {"Spear2", &C::Spear2},
        {"Spear22", &C::Spear22},
        {"Lightsaber2", &C::Lightsaber2},
        {"Lightsaber22", &C::Lightsaber22},
        {"Bazouka2", &C::Bazouka2},
        {"Pioche2", &C::Pioche2},
        {"Pioche22", &C::Pioche22},
        {"Shuriken2", &C::Shuriken2},
        {"Pinceau2", &C::Pinceau2},
        {"Pinceau22", &C::Pinceau22},
        {"IronHand2", &C::IronHand2}};
    return parts;
}

}  // namespace

const std::vector<std::string>& weaponChoose::PartNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, member] : Parts()) list.push_back(name);
        return list;
    }();
    return names;
}

// Returns null both for an unknown name and for a known one whose handle is empty.
engine::GameObject* weaponChoose::Part(const std::string& fieldName) const {
    for (const auto& [name, member] : Parts())
        if (name == fieldName) return (this->*member).Get();
    return nullptr;
}

void weaponChoose::ChooseWeapon(int n) {
    // Zero means the stored choice, which counts from 1: a weaponR of 5 selects row 4.
    if (n == 0) n = CustomConstants::weaponR - 1;
    // This comes before the catalogue lookup, so the accessory is shown even when the row has no
    // entry.
    SkinRouge::ShowChosen(CustomConstants::AccesorieR);
    const WeaponCatalog::Entry* entry = WeaponCatalog::ByChooserRow(n);
    if (!entry) return;
    Player* fighter = GetComponentInParent<Player>(true);
    for (const std::string& partName : entry->enemyObjects) {
        engine::GameObject* part = partName.empty() ? nullptr : Part(partName);
        if (!part) continue;
        // Mounting comes first so that the part is already on the fighter when it becomes active.
        // Without a Player above, it is activated unmounted.
        if (fighter) WeaponMount::Attach(*part, *fighter);
        part->SetActive(true);
    }
}

}  // namespace Tumblekin
