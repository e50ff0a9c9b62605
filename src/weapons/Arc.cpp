/*
 * Drives the bow's shooting, its ghost dash and the look of its string. Start binds the wielder's
 * limbs, and Counters advances the step counts that the other hooks compare. AfterTrigger poses
 * the arms and looses an arrow once the draw has lasted long enough; Release starts the dash,
 * whose ghost look Counters ends. LateUpdate redraws the string, bent towards the hand while the
 * bow is drawn.
 */
#include "weapons/Arc.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/Player.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/GhostMode.h"
#include "weapons/WeaponFields.h"
#include "state/Tuned.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<Arc> kArc("Arc", [](auto& f) {
    DescribeWeaponFields<Arc>(f);
    f.Field("SuperBullet", &Arc::SuperBullet)
        .Field("PlayerParent", &Arc::PlayerParent)
        .Field("AvantBras", &Arc::AvantBras)
        .Field("Bras", &Arc::Bras)
        .Field("Corps", &Arc::Corps)
        .Field("BulletSpeed", &Arc::BulletSpeed)
        .Field("Speed", &Arc::Speed)
        .Field("dash", &Arc::dash)
        .Field("CoolDownShoot", &Arc::CoolDownShoot)
        .Field("CooldownUlt", &Arc::CooldownUlt)
        .Field("fil", &Arc::fil)
        .Field("AttachFil1", &Arc::AttachFil1)
        .Field("AttachFil2", &Arc::AttachFil2);
});

const Tuned<float> kStringDepth{"weapons", "Arc", "stringDepth", -2.0f};
// The bow hand is held rigid.
const Tuned<float> kBowHandLimit{"weapons", "Arc", "bowHandLimit", 1.0f};

engine::Vec3 AtDepth(engine::Vec2 point) { return {point.x, point.y, kStringDepth}; }

}  // namespace

void Arc::TakeRegistryEffects() {
    // A missing registry or an empty pool in it leaves the arrows already set on the component.
    if (CustomEffectsManager* registry = CustomEffectsManager::instance.Get(); registry && !registry->BowArrows.empty())
        SuperBullet = registry->BowArrows;
}

void Arc::Start() {
    RangedWeapon::Start();
    MakeSiblings(SuperBullet);
    // Ghost mode covers the whole fighter, whatever holder the bow sits in; weapons keep their layer.
    Player* fighter = Wielder();
    if (!fighter) return;
    PlayerParent = &fighter->gameObject();
    AvantBras = fighter->Arm2;
    Bras = fighter->Hand2;
    Corps = fighter->Torso1;
    if (fighter->Hand1)
        if (auto* hinge = fighter->Hand1->GetComponent<engine::HingeJoint2D>()) {
            hinge->limits = {-kBowHandLimit, kBowHandLimit};
            hinge->useLimits = true;
        }
}

void Arc::Counters() {
    CoolDownShoot += 1;
    Cooldown -= 1;
    CooldownUlt -= 1;
    timeFirsAtt += 1;
    // Tested for equality, so the ghost look ends once per dash: Release sets 200 and 60 counts
    // later this is 140. ghostEndsAt must stay below ultCooldown, or the count never meets it.
    if (CooldownUlt == kGhostEndsAt)
        ghost_.Leave();
    if (CooldownUlt < 0) ShowReady();
    if (Cooldown <= 190) ClearConstraints();
}

engine::Color Arc::ReadyColour() const { return PlayerOneOrTwo ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0.7f, 1, 1}; }

void Arc::AfterTrigger(engine::Vec2 aim) {
    DrawPose(aim);
    // CoolDownShoot also rises while nobody aims. After a pause of 50 steps or more, past the
    // warm-up, the first aimed step shoots at once, without the draw sound, which needs exactly
    // 35.
    if (timeFirsAtt <= kWarmUpSteps || aim == engine::Vec2{}) return;
    if (CoolDownShoot == kDrawSoundAt) PlaySound(PowerAbility);
    if (CoolDownShoot >= kShotInterval) {
        // Reset before Shoot, so a pool with no free arrow still spends the interval.
        CoolDownShoot = 0;
        Shoot();
    }
}

// Same test as the early return in DrawPose, made on the stored direction.
bool Arc::Drawing() const { return Cooldown <= 0 && direction.Length() > kArmThreshold; }

void Arc::DrawPose(engine::Vec2 aim) const {
    if (Cooldown > 0 || aim.Length() <= kArmThreshold) return;
    const engine::Vec2 lift{0.0f, 0.4f};
    // The forearm is pushed against the aim and the other parts along it. An aim of (1, 0) past
    // the threshold gives (-100, 20) here, about (33, 13) on the hand and (25, 10) on Arm1.
    if (engine::Rigidbody2D* forearm = AvantBras.Get()) forearm->AddForce((engine::Vec2{0.0f, 0.2f} - aim) * 100.0f);
    if (engine::Rigidbody2D* hand = Bras.Get()) hand->AddForce((aim + lift) * (100.0f / 3.0f));
    if (Player* fighter = Wielder(); fighter && fighter->Arm1) fighter->Arm1->AddForce((aim + lift) * 25.0f);
}

void Arc::Shoot() {
    engine::GameObject* arrow = EffectObjects::FirstInactive(SuperBullet);
    if (!arrow) return;
    Cooldown = kShotSpacing;
    arrow->SetActive(false);
    BulletSpeed.y = Speed;
    // The boost scales the whole vector, x included; with Speed 20 the y part is 20 × 1.23 = 24.6.
    Launch(arrow, transform(), BulletSpeed * kArrowBoost, 0.0f, 0.5f);
    FreezeRotation();
}

void Arc::Release() {
    CooldownUlt = kUltCooldown;
    if (engine::SpriteRenderer* symbol = symboleUlt.Get()) symbol->color = engine::Color::Black();
    if (engine::GameObject* fighter = PlayerParent.Get()) ghost_.Enter(*fighter, GhostMode::kGhostAlpha, true);
    if (engine::Rigidbody2D* body = Corps.Get()) body->AddForce(Power * dash, engine::ForceMode2D::Impulse);
}

void Arc::LateUpdate() {
    engine::LineRenderer* string = fil.Get();
    engine::Transform* top = AttachFil1.Get();
    engine::Transform* bottom = AttachFil2.Get();
    if (!string || !top || !bottom) return;
    string->SetPositionCount(3);
    const engine::Vec3 start = AtDepth(top->position().xy());
    string->SetPosition(0, start);
    // At rest the middle point lies on the top one, so the line runs straight.
    string->SetPosition(1, start);
    string->SetPosition(2, AtDepth(bottom->position().xy()));
    if (engine::Rigidbody2D* hand = Bras.Get(); hand && Drawing()) string->SetPosition(1, AtDepth(hand->position()));
}

}  // namespace Tumblekin
