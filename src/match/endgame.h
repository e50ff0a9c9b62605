#pragma once

#include "engine/core/Component.h"
#include "state/LayerByName.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

class Player;

// A defeat zone of the map: a pit, a lava pool, a row of spikes or a saw that beats a fighter
// the moment one of its bodies touches it. Its collision shape sits on the zone's own object, so
// the health bar that decides the match can switch it off along with `STOP`.
class endgame : public engine::Component {
public:
    const char* TypeName() const override { return "endgame"; }

    bool STOP = false;  // the match is decided: the zone kills nobody any more
    // Kept for the map files; nothing reads it.
    int timeToReset = 1;
    // Kept for the map files; nothing reads it.
    bool doubleObject = false;
    // The zone also catches the human fighter while it passes through walls (pass-through layer),
    // as a bomb's blast area does.
    bool Bomb = false;

    // Layer of the human side's bodies.
    static inline const LayerByName& kSideOneBody = LayerByName::kSideOneBody;
    // Layer of the opponents' bodies.
    static inline const LayerByName& kSideTwoBody = LayerByName::kSideTwoBody;
    // Layer of a side 1 weapon during the axe's leap.
    static constexpr int kSideOneLeap = 18;
    // Layer of a side 2 weapon during the axe's leap.
    static constexpr int kSideTwoLeap = 19;
    // Layer of a fighter passing through walls.
    static constexpr int kPassThrough = 20;
    // The portal's slice teleport wears a body layer but is no fighter part.
    static constexpr const char* kSliceTeleportation = "Slice Teleportation";

    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The fighter an object of the contact belongs to, when the zone's rules beat it (null otherwise).
    Player* VictimOfContact(const engine::GameObject& other) const;
    Player* VictimOfOverlap(const engine::GameObject& other) const;

private:
    void Defeat(Player* fighter) const;
};

}  // namespace Tumblekin
