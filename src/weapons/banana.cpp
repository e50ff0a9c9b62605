/*
 * Makes a fighter skid and spin after touching a banana. The collision finds the weak points,
 * raises their drag and turns off their balance; FixedUpdate then twists them until the countdown
 * ends. ReleaseHeld undoes the hold, either at that end or when the banana is disabled early.
 */
#include "weapons/banana.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Equilibre.h"
#include "weapons/FighterParts.h"
#include "state/LayerByName.h"

namespace Tumblekin {
namespace {

void SetBalance(engine::Rigidbody2D& body, bool on) {
    if (Equilibre* balance = body.GetComponent<Equilibre>()) balance->SetEnabled(on);
}

}  // namespace

void banana::Start() { Reset(); }
void banana::OnEnable() { Reset(); }

void banana::Reset() {
    timeDisapear = 0;
    Etat = false;
}

void banana::OnDisable() {
    // Gives the fighter its balance back if the banana is switched off in mid-spin.
    if (Corps1) ReleaseHeld();
}

void banana::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::GameObject* other = collision.gameObject();
    // Etat limits the banana to one fighter at a time; objects outside the two body layers are
    // ignored.
    if (Etat || !other || (other->layer() != LayerByName::kSideOneBody && other->layer() != LayerByName::kSideTwoBody)) return;
    engine::GameObject* fighter = FighterParts::FighterOf(*other);
    Parentstick = fighter;
    rotationSide = engine::Random::Range(0, 2) == 0 ? -kSpin : kSpin;
    bool first = true;
    for (engine::Rigidbody2D* body : fighter->GetComponentsInChildren<engine::Rigidbody2D>(true)) {
        if (!body->gameObject().CompareTag("pointfaible")) continue;
        if (first) Corps1 = body;
        else Corps2 = body;
        first = false;
        Hold(*body);
    }
    Etat = true;
    timeDisapear = kSpinSteps;
}

void banana::Hold(engine::Rigidbody2D& body) {
    body.drag = kSkidDrag;
    SetBalance(body, false);
}

void banana::FixedUpdate() {
    if (!Etat) return;
    timeDisapear -= 1;
    const float spin = rotationSide * engine::Time::kFixedDeltaTime;
    // At a 0.02 s step, a spin of 500 gives an impulse of 10 per step to each held body.
    for (engine::Rigidbody2D* body : {Corps1.Get(), Corps2.Get()})
        if (body) body->AddTorque(spin, engine::ForceMode2D::Impulse);
    // From 40 the count reaches 1 on the 39th step, which still gets its torque.
    if (timeDisapear != 1) return;
    ReleaseHeld();
    gameObject().SetActive(false);
}

void banana::ReleaseHeld() {
    for (engine::Rigidbody2D* body : {Corps1.Get(), Corps2.Get()}) {
        if (!body) continue;
        body->drag = 0.0f;
        SetBalance(*body, true);
    }
    // Emptied handles make a second release harmless, such as the one OnDisable would otherwise
    // repeat after a normal end.
    Corps1 = nullptr;
    Corps2 = nullptr;
}

}  // namespace Tumblekin
