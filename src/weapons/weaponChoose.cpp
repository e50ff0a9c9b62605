#include "weapons/weaponChoose.h"

#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "fighters/Player.h"
#include "state/CustomConstants.h"
#include "weapons/SkinRouge.h"
#include "weapons/WeaponCatalog.h"
#include "weapons/WeaponMount.h"

namespace Tumblekin {
namespace {

using C = weaponChoose;
const engine::ComponentRegistration<C> kWeaponChoose("weaponChoose", [](auto& f) {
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

const std::vector<std::pair<std::string, weaponChoose::Object weaponChoose::*>>& Parts() {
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

engine::GameObject* weaponChoose::Part(const std::string& fieldName) const {
    for (const auto& [name, member] : Parts())
        if (name == fieldName) return (this->*member).Get();
    return nullptr;
}

void weaponChoose::ChooseWeapon(int n) {
    if (n == 0) n = CustomConstants::weaponR - 1;
    SkinRouge::ShowChosen(CustomConstants::AccesorieR);
    const WeaponCatalog::Entry* entry = WeaponCatalog::ByChooserRow(n);
    if (!entry) return;
    Player* fighter = GetComponentInParent<Player>(true);
    for (const std::string& partName : entry->enemyObjects) {
        engine::GameObject* part = partName.empty() ? nullptr : Part(partName);
        if (!part) continue;
        if (fighter) WeaponMount::Attach(*part, *fighter);
        part->SetActive(true);
    }
}

}  // namespace Tumblekin
