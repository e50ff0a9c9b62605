#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The weapon set inside an opponent template: every weapon part exists already, switched off, and
// the arena set-up switches on the parts of one weapon number. The projectile arrays hold what
// those weapons fire.
class weaponChoose : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using Objects = std::vector<Object>;

    const char* TypeName() const override { return "weaponChoose"; }

    // The opponents' sword (row 0, weapon 1).
    Object Sword2;
    // The opponents' yoyo (row 11).
    Object Yoyo2;
    // The opponents' hammer (row 1; "marteau": hammer), its head and handle.
    Object Marteau2;
    // The second part of the opponents' hammer (row 1).
    Object Marteau22;
    // The opponents' grappling hook (row 2).
    Object Grappin2;
    // The second part of the opponents' grappling hook (row 2).
    Object Grappin22;
    // The opponents' gun (row 3).
    Object Shoot2;
    // The opponents' wand (row 12).
    Object Baguette2;
    // The second part of the opponents' wand (row 12).
    Object Baguette22;
    // The opponents' bow (row 6; "arc": bow).
    Object Arc2;
    // Misleading name: the opponents' boomerang (row 7), not the boots (those are Chaussure2).
    Object Boot2;
    // The opponents' rocket gloves (row 8).
    Object Punch2;
    // The second glove of the opponents' rocket gloves (row 8).
    Object Punch22;
    // The opponents' ice-cream cone (row 9).
    Object IceCream2;
    // The opponents' boots (row 28; "chaussure": shoe).
    Object Chaussure2;
    // The second boot of the opponents' boots (row 28).
    Object Chaussure22;
    // The opponents' knife (row 5).
    Object Knife2;
    // The opponents' guitar (row 4).
    Object Guitare2;
    // The opponents' katana (row 13).
    Object Katana2;
    // The opponents' bomb thrower (row 14).
    Object Bomb2;
    // The opponents' portal gun (row 15).
    Object PortalGun2;
    // The opponents' lance (row 19).
    Object Lance2;
    // The opponents' scythe (row 16; "faux": scythe).
    Object Faux2;
    // The opponents' axe (row 18; "hache": axe).
    Object Hache2;
    // The opponents' saw (row 17; "scie": saw).
    Object Scie2;
    // The second part of the opponents' saw (row 17).
    Object Scie22;
    // The opponents' sniper rifle (row 20).
    Object Sniper2;
    // The opponents' shield (row 21; "bouclier": shield).
    Object Bouclier2;
    // Misleading name: the opponents' infinity glove (row 22), not the rocket gloves (Punch2).
    Object Gauntlet2;
    // The opponents' electric spear (row 23).
    Object Spear2;
    // The second part of the opponents' electric spear (row 23).
    Object Spear22;
    // The opponents' light saber (row 24).
    Object Lightsaber2;
    // The second blade of the opponents' light saber (row 24).
    Object Lightsaber22;
    // The opponents' bazooka (row 25).
    Object Bazouka2;
    // The opponents' pickaxe (row 26; "pioche": pickaxe).
    Object Pioche2;
    // The second part of the opponents' pickaxe (row 26).
    Object Pioche22;
    // The opponents' shuriken (row 27).
    Object Shuriken2;
    // The opponents' paint brush (row 29; "pinceau": brush).
    Object Pinceau2;
    // The second part of the opponents' paint brush (row 29).
    Object Pinceau22;
    // The opponents' iron hand (row 10).
    Object IronHand2;

    // Side-1 arrows held by the template ("flèche": arrow); nothing reads them, ChooseWeapon leaves them.
    Objects FlecheBLeu;
    // Side-2 arrows held by the template; nothing reads them.
    Objects FlecheRouge;
    // Side-1 bombs held by the template; nothing reads them.
    Objects BombBleu;
    // Side-2 bombs held by the template; nothing reads them.
    Objects BombRouge;
    // Side-1 pickaxe tools held by the template; nothing reads them.
    Objects PiocheBleu;
    // Side-2 pickaxe tools held by the template; nothing reads them.
    Objects PiocheRouge;
    // Side-1 portals held by the template; nothing reads them.
    Objects PortalBleu;
    // Side-2 portals held by the template; nothing reads them.
    Objects PortalRouge;
    // Side-1 light saber powers held by the template; nothing reads them.
    Objects LightSaberBleu;
    // Side-2 light saber powers held by the template; nothing reads them.
    Objects LightSaberRouge;
    // Side-1 ink pieces held by the template ("encre": ink); nothing reads them.
    Objects EncreBleu;
    // Side-2 ink pieces held by the template; nothing reads them.
    Objects EncreRouge;

    // Switches on the weapon of row n (0 to 29; 0 means the saved opponents' weapon) and shows the
    // side-2 accessory. Any other row switches no weapon on.
    void ChooseWeapon(int n);

    // The weapon part named like the field (`Sword2`, ...), or null.
    engine::GameObject* Part(const std::string& fieldName) const;
    static const std::vector<std::string>& PartNames();
};

}  // namespace Tumblekin
