/*
 * Contact callbacks start or stop a timed lift, and FixedUpdate carries it out by moving the
 * fighter's head. Touching or leaving ground or a pad also refreshes the steering's upward-aim
 * window.
 */
#include "fighters/Pied.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/ContactObject.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"

namespace Tumblekin {

void Pied::Start() {
    rgPied = GetComponent<engine::Rigidbody2D>();
    if (Player* fighter = GetComponentInParent<Player>(true)) {
        rg = fighter->Head;
        DirectionJoueur = fighter->playerDirection;
    }
}

void Pied::FixedUpdate() {
    if (haut) {
        if (engine::Rigidbody2D* head = rg.Get())
            head->MovePosition(head->position() + jump * engine::Time::deltaTime());
    }
    TimeControll += 1;
    // Checked after the move, so a limit of 101 gives exactly 101 lifting steps.
    if (TimeControll >= kLiftSteps) haut = false;
}

void Pied::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (const engine::GameObject* other = ContactObject::Of(collision)) TouchDown(*other);
}

void Pied::OnCollisionExit2D(engine::Collision2D& collision) {
    const engine::GameObject* other = ContactObject::Of(collision);
    if (other) {
        LiftOff(*other);
    } else {
        haut = false;
    }
}

void Pied::TouchDown(const engine::GameObject& other) {
    const bool ground = other.CompareTag("sol");
    const bool pad = other.CompareTag("rebond");
    if (!ground && !pad) return;
    // A puissanceJump of 2 gives 7.5 on ground by default; pads ignore it.
    jump.y = ground ? puissanceJump + kGroundLift : kBounceLift;
    TimeControll = 0;
    haut = true;
    OpenUpwardAim();
}

void Pied::LiftOff(const engine::GameObject& other) {
    // Losing any contact ends the lift, whatever its tag.
    haut = false;
    if (other.CompareTag("sol") || other.CompareTag("rebond")) OpenUpwardAim();
}

void Pied::OpenUpwardAim() {
    // Overwrites the countdown instead of adding to it, so repeated contacts cannot stack.
    if (PlayerDirection* steering = DirectionJoueur.Get()) steering->ColTime = kContactColTime;
}

}  // namespace Tumblekin
