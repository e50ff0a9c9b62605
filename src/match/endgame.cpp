#include "match/endgame.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "weapons/Boot.h"

namespace Tumblekin {
namespace {

Player* FighterOf(const engine::GameObject& object) { return object.GetComponentInParent<Player>(true); }

// One side's test: a body of that side (the portal's slice excepted), or a boot anywhere but in
// that side's leap layer. The two sides' tests together take every boot, whatever its layer.
bool BeatenOnSide(const engine::GameObject& other, int bodyLayer, int leapLayer) {
    if (other.layer() == bodyLayer && other.name != endgame::kSliceTeleportation) return true;
    return other.GetComponent<Boot>() != nullptr && other.layer() != leapLayer;
}

}  // namespace

Player* endgame::VictimOfContact(const engine::GameObject& other) const {
    if (STOP) return nullptr;
    if (!BeatenOnSide(other, kSideTwoBody, kSideOneLeap) && !BeatenOnSide(other, kSideOneBody, kSideTwoLeap))
        return nullptr;
    return FighterOf(other);
}

Player* endgame::VictimOfOverlap(const engine::GameObject& other) const {
    if (Player* fighter = VictimOfContact(other)) return fighter;
    if (STOP || !Bomb || other.layer() != kPassThrough) return nullptr;
    Player* fighter = FighterOf(other);
    return fighter && fighter->gameObject().CompareTag("Player1") ? fighter : nullptr;
}

void endgame::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (engine::GameObject* other = collision.gameObject()) Defeat(VictimOfContact(*other));
}

void endgame::OnTriggerEnter2D(engine::Collider2D& other) { Defeat(VictimOfOverlap(other.gameObject())); }

// The health bar ignores repeated reports, so a fighter sliding in with several limbs is beaten once.
void endgame::Defeat(Player* fighter) const {
    if (!fighter) return;
    if (barre* bar = fighter->healthBar.Get()) bar->HandleGameOver();
}

}  // namespace Tumblekin
