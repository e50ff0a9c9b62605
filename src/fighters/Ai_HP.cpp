#include "fighters/Ai_HP.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/ContactObject.h"
#include "fighters/PlayerDirection.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "match/GameBegin.h"
#include "match/SurvivalManager.h"
#include "state/LayerByName.h"

namespace Tumblekin {
namespace {

const LayerByName& kSide1BodyLayer = LayerByName::kSideOneBody;

}  // namespace

void Ai_HP::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
    // Attackers are dropped in by the map during the run, so the human they hunt is found then.
    if (!JoueurVIe) {
        GameBegin* arena = GameBegin::instance.Get();
        if (Player* human = arena ? arena->Player1.Get() : nullptr) JoueurVIe = human->healthBar;
    }
    InvokeRepeating([this] { FacingTick(); }, 0.7f, 0.4f);
}

// Every comeback of a reused attacker makes it a little faster.
void Ai_HP::OnEnable() {
    PlayerDirection* steering = MouvementAi.Get();
    if (steering) steering->SetEnabled(true);
    HasTouch = false;
    ShowEyes(true);
    if (steering && steering->speed < kMaxSpeed) steering->speed += kSpeedUp;
}

void Ai_HP::OnDisable() {
    time = kDeathTicks;
    HasTouch = false;
}

void Ai_HP::FacingTick() {
    if (HasTouch) {
        time -= 1;
        return;
    }
    PlayerDirection* steering = MouvementAi.Get();
    if (!steering) return;
    const engine::Vec2 aim = steering->direction;
    transform().SetRotation(std::atan2(aim.y, aim.x) * 57.29578f - angleRot);
}

void Ai_HP::FixedUpdate() {
    if (time < 0) gameObject().SetActive(false);
}

void Ai_HP::OnCollisionEnter2D(engine::Collision2D& collision) {
    engine::Log::Info("AI collision");
    if (const engine::GameObject* other = ContactObject::Of(collision)) Touch(*other);
}

void Ai_HP::Touch(const engine::GameObject& other) {
    if (HasTouch) return;
    barre* human = JoueurVIe.Get();
    if (other.CompareTag("arme")) {
        Die();
        if (human && human->Hp > 0.0f) {
            human->TimeRecord += 1.0f;
            // A simple attacker has no bar of its own to report its defeat: the run counts it here.
            if (SurvivalManager* run = SurvivalManager::instance.Get()) run->OnEnemyDeath();
        }
    } else if (other.layer() == kSide1BodyLayer) {
        if (human && !human->Invincible) human->Hp -= kContactDamage;
        Die();
    }
}

void Ai_HP::Die() {
    HasTouch = true;
    if (PlayerDirection* steering = MouvementAi.Get()) steering->SetEnabled(false);
    time = kDeathTicks;
    ShowEyes(false);
}

void Ai_HP::ShowEyes(bool alive) {
    if (engine::GameObject* dead = yeuxMort.Get()) dead->SetActive(!alive);
    if (engine::GameObject* normal = yeuxNormal.Get()) normal->SetActive(alive);
}

}  // namespace Tumblekin
