/*
 * Carries an object through an endless cycle of rest, first move and second move, counted in
 * physics steps. Whichever phase runs out refills the counter of the phase after it, and the whole
 * cycle holds its place while the match has not started.
 */
#include "match/MovibleObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/MatchStarted.h"

namespace Tumblekin {

void MovibleObject::OnEnable() {
    time1Actual = time1Max;
    time2Actual = time2Max;
    timePauseActual = timePauseMax;
    state = kPause;
}

void MovibleObject::FixedUpdate() {
    if (MatchHasStarted()) Step();
}

void MovibleObject::Step() {
    if (state == kPause) {
        timePauseActual -= 1;
        // The count drops before the test, so a length of 0 still takes one step.
        if (timePauseActual <= 0) {
            state = kFirstMove;
            time1Actual = time1Max;
        }
    } else if (state == kFirstMove) {
        time1Actual -= 1;
        // The step that ends the phase moves too: 50 steps of 0.02 s at speed 2 cover 2 units.
        MoveBy(Moove1);
        if (time1Actual <= 0) {
            state = kSecondMove;
            time2Actual = time2Max;
        }
    } else if (state == kSecondMove) {
        time2Actual -= 1;
        MoveBy(Moove2);
        if (time2Actual <= 0) {
            state = kPause;
            timePauseActual = timePauseMax;
        }
    }
}

void MovibleObject::MoveBy(engine::Vec2 speed) {
    const engine::Vec2 delta = transform().TransformDirection(speed * engine::Time::fixedDeltaTime());
    if (auto* body = GetComponent<engine::Rigidbody2D>(); body && body->IsInWorld()) {
        body->MovePosition(body->position() + delta);
        return;
    }
    transform().Translate(delta);
}

}  // namespace Tumblekin
