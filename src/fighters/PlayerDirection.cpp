#include "fighters/PlayerDirection.h"

#include "engine/core/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/BouclierAbility.h"
#include "fighters/DestroyInTime.h"
#include "fighters/Player.h"
#include "fighters/RightJoystick.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

engine::Vec2 Unit(engine::Vec2 v) {
    const float length = v.Length();
    return length > 1e-5f ? v / length : engine::Vec2{};
}

}  // namespace

void PlayerDirection::Start() {
    if (CustomGameManager* manager = CustomGameManager::Existing()) rightJoystick = manager->rightJoystick;
    PauseCherche = 1.0f;
    ability = 1.0f;
    if (!source && GameBegin::instance) source = GameBegin::instance->gameAudioSource;
    ShieldIntensity = 40;

    AI = AiMaster || PlayerOneOrTwo;
    if (!AI) return;
    SetLevel(CustomConstants::AILevel);
    ChooseTarget();
    InvokeRepeating([this] { Action(); }, kDecisionSeconds, kDecisionSeconds);
}

void PlayerDirection::TakeComputerControl(engine::Transform* target, int level) {
    const bool alreadyDeciding = AI;
    AiMaster = true;
    AI = true;
    SetLevel(level);
    Target = target;
    if (!alreadyDeciding) InvokeRepeating([this] { Action(); }, kDecisionSeconds, kDecisionSeconds);
}

void PlayerDirection::SetLevel(int level) {
    Level = level;
    R_Cherche = 11 * level + 5;
    R_Random = 27 - 3 * level;
    R_Shield = 3 * level + 3;
    R_Jump = 2 * level;
    R_Ability = level * level + 15;
    R_Rienfaire = 4 * (9 - level);
}

// In a duel the computer always targets the human; with several computer fighters each targets
// the human at least half the time and may otherwise pick on another computer fighter.
void PlayerDirection::ChooseTarget() {
    GameBegin* arena = GameBegin::instance.Get();
    if (!arena || arena->activeStickmanEnemies.empty()) return;
    const int draw = engine::Random::Range(0, 100);
    if (draw < 50) {
        Target = HumanTorso();
    } else {
        const int index = engine::Random::Range(0, static_cast<int>(arena->activeStickmanEnemies.size()));
        Player* opponent = arena->activeStickmanEnemies[static_cast<size_t>(index)].Get();
        Target = opponent && opponent->Torso2 ? &opponent->Torso2->transform() : nullptr;
    }
    Player* self = GetComponentInParent<Player>(true);
    if (self && self->Torso2 && Target.Get() == &self->Torso2->transform()) Target = HumanTorso();
}

engine::Transform* PlayerDirection::HumanTorso() const {
    GameBegin* arena = GameBegin::instance.Get();
    Player* human = arena ? arena->Player1.Get() : nullptr;
    engine::Rigidbody2D* torso = human ? human->Torso2.Get() : nullptr;
    return torso ? &torso->transform() : nullptr;
}

void PlayerDirection::FixedUpdate() {
    CustomGameManager* manager = CustomGameManager::Existing();
    if (!manager || !manager->gameStarted) return;
    Step();
}

void PlayerDirection::Step() {
    PowerWeapon -= 1;
    Charge -= 1;
    stunBras /= kArmStunDecay;

    const engine::Vec2 raw = RawAim() + engine::Vec2{Devx, Devy};
    direction = Unit(raw) * ability;
    if (direction.y > 0.0f) direction.y *= DirectionHaut;

    if (IsHuman) RunAbilities();
    UpdateUpwardGate();
    SteerBody();
}

engine::Vec2 PlayerDirection::RawAim() {
    if (!AI) {
        RightJoystick* stick = rightJoystick.Get();
        return stick ? stick->inputVector.xy() : engine::Vec2{};
    }
    if (PowerWeapon >= 0) {
        direction = {};
        return {};
    }
    if (Charge >= 0) return direction;
    if (!Target) Target = HumanTorso();
    engine::Transform* target = Target.Get();
    if (!target) return {};
    const engine::Vec3 gap = target->position() - transform().position();
    const float distance = gap.Length();
    if (distance <= 1e-5f) return {};
    return {gap.x / distance, gap.y / distance};
}

void PlayerDirection::RunAbilities() {
    UpdateCharge();
    RechargeShield();
    if (AbilityControl == kAbilitySteps) FireAbility();
    HoldTorso();
}

// A charge builds only near the ground: within 70 steps of the last foot contact change.
void PlayerDirection::UpdateCharge() {
    const float y = direction.y;
    if (ColTime <= 30) {
        ClearCharge();
    } else if (y > 0.7f) {
        ShowCharge(static_cast<float>(AbilityControl + 1) / kJumpBarSteps);
        AbilityControl += 1;
    } else if (y < -0.8f) {
        ShowCharge(static_cast<float>(AbilityControl + 1) / kShieldBarSteps);
        AbilityControl += 1;
    } else {
        ClearCharge();
    }
}

void PlayerDirection::ShowCharge(float level) {
    engine::SpriteRenderer* bar = AbilityBarre.Get();
    if (!bar) return;
    lol = level;
    bar->color = engine::Color(level, level, level, level);
    bar->transform().SetLocalScale({3.0f * level, 0.27f, 1.0f});
}

void PlayerDirection::ClearCharge() {
    AbilityControl = 0;
    engine::SpriteRenderer* bar = AbilityBarre.Get();
    if (!bar) return;
    bar->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    bar->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

// Each shield used before a full recharge is weaker; only 100 idle steps restore it.
void PlayerDirection::RechargeShield() {
    engine::GameObject* shield = Shield.Get();
    if (!shield || shield->activeSelf()) return;
    ShieldIntensity += 1;
    if (ShieldIntensity != kShieldRechargeSteps) return;
    if (auto* timer = shield->GetComponent<DestroyInTime>()) timer->timeToDesactive = kShieldFullDuration;
    if (auto* bubble = shield->GetComponent<BouclierAbility>()) bubble->sizeMax = bubble->OriginalSize;
}

void PlayerDirection::FireAbility() {
    ClearCharge();
    if (direction.y > 0.7f) {
        FirePowerJump();
    } else if (direction.y < -0.8f && Shield) {
        FireShield();
    }
}

void PlayerDirection::FirePowerJump() {
    if (engine::Rigidbody2D* torso = RelativeCorpsPoint.Get())
        torso->AddForce(direction * kPowerJumpImpulse, engine::ForceMode2D::Impulse);
    PlayClip(PowerJump);
}

void PlayerDirection::FireShield() {
    engine::GameObject* shield = Shield.Get();
    engine::Rigidbody2D* torso = RelativeCorpsPoint.Get();
    if (torso) shield->transform().SetPosition(engine::Vec3(torso->position()));
    auto* timer = shield->GetComponent<DestroyInTime>();
    auto* bubble = shield->GetComponent<BouclierAbility>();
    if (timer) timer->timeToDesactive = static_cast<int>(static_cast<float>(timer->timeToDesactive) / kShieldWeakening);
    if (bubble) bubble->sizeMax /= kShieldWeakening;
    shield->SetActive(false);
    shield->SetActive(true);
    timeShield = 10;
    ShieldIntensity = 0;
    if (bubble && bubble->OriginalSize != 0.0f && bubble->sizeMax / bubble->OriginalSize > 0.2f) PlayClip(PowerBlock);
}

void PlayerDirection::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* player = source.Get();
    if (!clip || !player || !CustomConstants::isSoundOn) return;
    player->PlayOneShot(clip, 1.0f);
}

// Under a fresh shield the torso is held still in 9 of 10 steps (all but the ninth).
void PlayerDirection::HoldTorso() {
    if (timeShield <= 0) return;
    timeShield -= 1;
    if (timeShield == 1) return;
    if (engine::Rigidbody2D* torso = RelativeCorpsPoint.Get()) torso->SetVelocity({0.0f, 0.0f});
}

// A fighter can aim upwards only during the 100 steps after a foot touched or left the ground.
void PlayerDirection::UpdateUpwardGate() {
    if (ColTime >= 1) {
        DirectionHaut = 1.0f;
        ColTime -= 1;
    } else {
        DirectionHaut = 0.0f;
    }
}

// A still aim holds the steered body where it is, which is what keeps a standing figure upright.
// High above the ground that hold would hang the figure in the air for as long as the aim stays
// still (an aim held up is gated to nothing there), so a figure with no recent foot contact,
// nowhere to steer and no ground under it is left to fall.
void PlayerDirection::SteerBody() {
    if (stunBras > 1.0f) return;
    engine::Rigidbody2D* body = rb.Get();
    if (body && !Adrift(*body))
        body->MovePosition(body->position() + direction * speed * PauseCherche * engine::Time::deltaTime());
    ability = 1.0f;
}

bool PlayerDirection::Adrift(const engine::Rigidbody2D& body) const {
    if (ColTime >= 1 || direction != engine::Vec2{}) return false;
    static const int groundMask = engine::Physics2D::GetMask({"Ground"});
    return !engine::Physics2D::Raycast(body.position(), {0.0f, -1.0f}, kStandingReach, groundMask);
}

void PlayerDirection::onReviveJump() {
    if (engine::Rigidbody2D* torso = RelativeCorpsPoint.Get())
        torso->AddForce({0.0f, 400.0f}, engine::ForceMode2D::Impulse);
}

void PlayerDirection::Action() {
    if (IsHuman) {
        HumanLikeAction();
    } else {
        SimpleAction();
    }
}

// A pause of k steps leaves only the deviation as aim; a draw of 2 zeroes the aim for two steps,
// which is the release that fires a ready special attack.
void PlayerDirection::SimpleAction() {
    PowerWeapon = engine::Random::Range(0, 4);
    if (PowerWeapon != 2) {
        Devx = engine::Random::Range(-0.7f, 0.7f);
        Devy = engine::Random::Range(-0.7f, 0.7f);
    } else {
        Devx = 0.0f;
        Devy = 0.0f;
        direction = {};
        AiSuivrePlayer = engine::Random::Range(0, 2);
    }
}

void PlayerDirection::HumanLikeAction() {
    if (Level <= 3) {
        R_Ability = 1;
        R_Shield = 1;
    } else if (Level <= 6) {
        R_Shield = 1;
    }
    const int a = engine::Random::Range(0, R_Cherche + R_Random + R_Shield + R_Jump + R_Rienfaire);
    PauseCherche = 1.0f;
    ability = 1.0f;

    int bound = R_Cherche;
    if (a <= bound) {
        Devx = 0.0f;
        Devy = 0.0f;
        if (engine::Random::Range(0, 100) <= R_Ability) ability = 0.0f;
        return;
    }
    bound += R_Random;
    if (a <= bound) {
        Devx = engine::Random::Range(-1.0f, 1.0f);
        Devy = engine::Random::Range(-1.0f, 1.0f);
        PauseCherche = 0.0f;
        return;
    }
    bound += R_Shield;
    if (a <= bound) {
        Devy = -30.0f;
        return;
    }
    bound += R_Jump;
    if (a <= bound) {
        Devy = 30.0f;
        return;
    }
    bound += R_Rienfaire;
    if (a <= bound) PauseCherche = 0.0f;
}

}  // namespace Tumblekin
