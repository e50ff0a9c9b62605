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

    Object Sword2;
    Object Yoyo2;
    Object Marteau2;
    Object Marteau22;
    Object Grappin2;
    Object Grappin22;
    Object Shoot2;
    Object Baguette2;
    Object Baguette22;
    Object Arc2;
    Object Boot2;
    Object Punch2;
    Object Punch22;
    Object IceCream2;
    Object Chaussure2;
    Object Chaussure22;
    Object Knife2;
    Object Guitare2;
    Object Katana2;
    Object Bomb2;
    Object PortalGun2;
    Object Lance2;
    Object Faux2;
    Object Hache2;
    Object Scie2;
    Object Scie22;
    Object Sniper2;
    Object Bouclier2;
    Object Gauntlet2;
    Object Spear2;
    Object Spear22;
    Object Lightsaber2;
    Object Lightsaber22;
    Object Bazouka2;
    Object Pioche2;
    Object Pioche22;
    Object Shuriken2;
    Object Pinceau2;
    Object Pinceau22;
    Object IronHand2;

    Objects FlecheBLeu;
    Objects FlecheRouge;
    Objects BombBleu;
    Objects BombRouge;
    Objects PiocheBleu;
    Objects PiocheRouge;
    Objects PortalBleu;
    Objects PortalRouge;
    Objects LightSaberBleu;
    Objects LightSaberRouge;
    Objects EncreBleu;
    Objects EncreRouge;

    // Switches on the weapon of row n (0 to 29; 0 means the saved opponents' weapon) and shows the
    // side-2 accessory. Any other row switches no weapon on.
    void ChooseWeapon(int n);

    // The weapon part named like the field (`Sword2`, ...), or null.
    engine::GameObject* Part(const std::string& fieldName) const;
    static const std::vector<std::string>& PartNames();
};

}  // namespace Tumblekin
