/*
 * Handles contacts and reuse for one skin part of a fighter. A collision with an object tagged
 * "arme" stuns both torsos, and for a computer fighter a fast enough one goes on to KnockOut,
 * which switches the movement components off and starts the countdown that FixedUpdate runs down.
 * Contact with a side 1 body instead costs the touched fighter health. Whether FollowPlayer1 is
 * enabled serves as the sign that the computer fighter is still active, so both paths test it.
 * OnEnable and OnDisable work as a pair that saves and restores the pose for the next use.
 */
#include "weapons/skinad.h"

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/Equilibre.h"
#include "fighters/Jambe.h"
#include "fighters/Pied.h"
#include "fighters/Player.h"
#include "fighters/PlayerDirection.h"
#include "fighters/barre.h"
#include "match/CustomGameManager.h"
#include "state/CustomConstants.h"
#include "weapons/EffectObjects.h"
#include "weapons/explsionActiveKnockBack.h"
#include "state/LayerByName.h"

namespace Tumblekin {
namespace {

const LayerByName& kSide1Body = LayerByName::kSideOneBody;
const LayerByName& kSide2Body = LayerByName::kSideTwoBody;
const engine::Vec3 kBoutRest{0.0f, 1.5f, 0.0f};

// Sets the object's own layer first, then recurses through its children, so the whole hierarchy
// ends up on the one layer.
void SetLayerBelow(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children()) SetLayerBelow(child->gameObject(), layer);
}

// Unset or expired handles are skipped, so a fighter without one of these components can still be
// switched on or off.
template <class T> void Switch(const engine::Handle<T>& handle, bool on) {
    if (T* component = handle.Get()) component->SetEnabled(on);
}

Equilibre* BalanceOf(const engine::Handle<engine::GameObject>& torso) {
    engine::GameObject* object = torso.Get();
    return object ? object->GetComponent<Equilibre>() : nullptr;
}

engine::GameObject* ObjectOf(const engine::Handle<engine::Rigidbody2D>& body) {
    engine::Rigidbody2D* rb = body.Get();
    return rb ? &rb->gameObject() : nullptr;
}

}  // namespace

void skinad::Start() {
    if (!source) source = EffectObjects::CameraAudioSource();
    layer = gameObject().layer();
    // Without a Player above this part the torso handles stay as they were, and StunTorsos skips
    // whichever of them is empty.
    if (Player* fighter = GetComponentInParent<Player>(true)) {
        Corps1 = ObjectOf(fighter->Torso1);
        Corps2 = ObjectOf(fighter->Torso2);
    }
}

void skinad::OnEnable() {
    if (AiPart) {
        // The height is read here because OnDisable writes it back; x and rotation return to 0
        // instead.
        hauteur = transform().localPosition().y;
        if (engine::GameObject* root = AIParent.Get()) SetLayerBelow(*root, kSide2Body);
    }
    if (changeColor) Paint();
}

void skinad::Paint() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>())
        sprite->color = Player1 ? CustomConstants::skinColorEnemy : CustomConstants::skinColorPlayer;
}

// A reused computer fighter comes back standing, with its parts where the template had them.
void skinad::OnDisable() {
    if (!AiPart) return;
    // Any negative value keeps FixedUpdate idle. Left at 0, the countdown would hide the reused
    // body on its first step.
    Desactive = -5;
    SetMotors(true);
    transform().SetLocalPosition({0.0f, hauteur, 0.0f});
    transform().SetLocalRotation(0.0f);
    if (engine::GameObject* bout = BoutAi.Get()) {
        bout->transform().SetLocalPosition(kBoutRest);
        bout->transform().SetLocalRotation(0.0f);
    }
}

void skinad::FixedUpdate() {
    // A knock-out sets 100, so the hundredth step brings this to 0 and hides the body. The value
    // then stays 0 until OnDisable resets it.
    if (Desactive > 0) Desactive -= 1;
    if (Desactive == 0)
        if (engine::GameObject* body = AIAllBody.Get()) body->SetActive(false);
}

void skinad::OnCollisionEnter2D(engine::Collision2D& collision2D) {
    engine::GameObject* other = collision2D.gameObject();
    if (!other) return;
    if (other->CompareTag("arme")) {
        const float relativeSpeed = collision2D.relativeVelocity().Length();
        StunTorsos(relativeSpeed);
        PlayerDirection* steering = FollowPlayer1.Get();
        // The test on the steering keeps a fighter that is already down from being knocked out
        // again and credited twice, since KnockOut switches that steering off.
        if (AiPart && relativeSpeed > ImpactPower && steering && steering->enabled()) KnockOut();
    }
    // The steering is tested afresh because KnockOut may just have disabled it; a strike that
    // fells the fighter then deals no touch damage in the same contact.
    PlayerDirection* steering = FollowPlayer1.Get();
    if (other->layer() == kSide1Body && other->name != "Slice Teleportation" && AiPart && steering &&
        steering->enabled())
        HurtByTouch(collision2D);
}

void skinad::StunTorsos(float relativeSpeed) {
    // A strike at 10 units/s adds 3 × 10 + 100 = 130. Stun adds up over repeated strikes, and even
    // a very slow one adds about 100.
    const float stun = 3.0f * relativeSpeed + 100.0f;
    for (Equilibre* balance : {BalanceOf(Corps1), BalanceOf(Corps2)}) {
        if (!balance) continue;
        balance->stun += stun;
        // The second torso overwrites the first, so equil ends on Corps2's balance when both
        // exist.
        equil = balance;
    }
}

// The figure goes limp at once and is hidden 100 steps later; the kill goes to the human fighter.
void skinad::KnockOut() {
    SetMotors(false);
    Desactive = kKnockOutSteps;
    // The credit is given only while the human's bar is above zero: a BonusScore of 0 adds 1, and
    // 2 adds 3.
    if (barre* human = JoueurVIe.Get(); human && human->Hp > 0.0f) human->TimeRecord += BonusScore + 1.0f;
    if (Player* own = GetComponentInParent<Player>(true))
        if (barre* bar = own->healthBar.Get()) bar->HandleGameOver();
}

void skinad::SetMotors(bool on) {
    Switch(FollowPlayer1, on);
    Switch(corpsCode1, on);
    Switch(corpsCode2, on);
    Switch(PiedCode1, on);
    Switch(PiedCode2, on);
    Switch(JambeCode1, on);
    Switch(JambeCode2, on);
}

void skinad::HurtByTouch(engine::Collision2D& collision2D) {
    engine::GameObject* other = collision2D.gameObject();
    CustomGameManager* manager = CustomGameManager::Existing();
    const bool survival = manager && manager->currentGameMode == Constants::SurvivalMode;
    // The damage goes to the fighter that owns the touched object, found through its parents; an
    // object without a Player above it loses nothing, but the sound still plays.
    if (Player* touched = other ? other->GetComponentInParent<Player>(true) : nullptr)
        if (barre* bar = touched->healthBar.Get()) bar->ReduceHp(survival ? kSurvivalTouchDamage : kTouchDamage);
    randomFrappe = engine::Random::Range(0, 4);
    // With several contact points the same explosion is restarted and moved for each, so it ends
    // at the last one.
    if (randomFrappe == 2)
        for (const auto& contact : collision2D.contacts()) BlastAt(contact.point);
    const int k = engine::Random::Range(0, 3);
    EffectObjects::PlaySound(source.Get(), k == 0 ? CoupStickman1 : k == 1 ? CoupStickman2 : CoupStickman3);
}

// The map's knock-back explosion, thrown at the touched point with a strong push.
void skinad::BlastAt(engine::Vec2 point) {
    // The search passes true to take in inactive objects too, and the name test picks out the one
    // explosion meant for this.
    for (explsionActiveKnockBack* blast : engine::Runtime::Get().FindObjectsOfType<explsionActiveKnockBack>(true)) {
        engine::GameObject& explosion = blast->gameObject();
        if (explosion.name != "explosion (2)") continue;
        EffectObjects::Restart(&explosion);
        for (engine::PointEffector2D* push : explosion.GetComponentsInChildren<engine::PointEffector2D>(true))
            if (push->gameObject().name == "RedKnockback2") push->forceMagnitude = 1000.0f;
        // The KnockBack handle is treated separately because its object need not lie below the
        // explosion; if it does, it just receives the same 1000 twice.
        if (engine::GameObject* knock = blast->KnockBack.Get())
            if (auto* push = knock->GetComponent<engine::PointEffector2D>(); push && knock->name == "RedKnockback2")
                push->forceMagnitude = 1000.0f;
        explosion.transform().SetPosition({point.x, point.y, 0.0f});
    }
}

}  // namespace Tumblekin
