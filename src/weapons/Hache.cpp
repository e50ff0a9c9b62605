/*
 * Runs the axe's leap, slam and ground shock off the falling Cooldown. PerformSpecial switches to
 * the leap layer, freezes the torso and clears Impact; TimedEffects then pushes the body and later
 * restores layer and rotation. The trigger callbacks keep the list of ground shapes under the
 * head, and both they and TimedEffects can set off GroundShock, which Impact limits to one per
 * leap.
 */
#include "weapons/Hache.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/Player.h"
#include "weapons/CustomEffectsManager.h"
#include "weapons/EffectObjects.h"
#include "weapons/MeleeSpecials.h"

namespace Tumblekin {
namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;
constexpr int kSideOneWeapon = 9;
constexpr int kSideTwoWeapon = 12;
constexpr int kSideOneLeap = 18;
constexpr int kSideTwoLeap = 19;

}  // namespace

void Hache::Start() {
    WeaponBase::Start();
    if (Player* fighter = Wielder()) {
        Corps = fighter->Torso1;
        Bras = fighter->Hand1;
    }
    EffectObjects::MakeSibling(Montagne.Get(), transform());
}

void Hache::TakeRegistryEffects() {
    if (CustomEffectsManager* registry = MeleeSpecials::Registry()) MeleeSpecials::TakeFromRegistry(Montagne, registry->AxHit);
}

engine::Rigidbody2D* Hache::DrivenBody() const { return Bras.Get(); }

void Hache::PerformSpecial() {
    // Layer 9 becomes 18 and any other layer becomes 19, so this counts on the axe being on its
    // normal layer, not still on a leap layer.
    gameObject().SetLayer(gameObject().layer() == kSideOneWeapon ? kSideOneLeap : kSideTwoLeap);
    MeleeSpecials::FreezeRotation(Corps.Get(), true);
    MeleeSpecials::Paint(symboleUlt.Get(), engine::Color::White());
    Impact = false;
}

void Hache::TimedEffects() {
    engine::Rigidbody2D* body = Corps.Get();
    // With the default values, Cooldown above 250 lifts the torso by an impulse of 1000 * 0.02 =
    // 20 per call, and 249 down to 211 drives it down by 6 and the head by 10. At exactly 250
    // neither branch pushes.
    if (Cooldown > kLeapUntil) {
        if (body) body->AddForce({direction.x * 150.0f * kStep, 1000.0f * kStep}, engine::ForceMode2D::Impulse);
    } else if (Cooldown > kSlamUntil && Cooldown < kLeapUntil) {
        if (body) body->AddForce({direction.x * 150.0f * kStep, -300.0f * kStep}, engine::ForceMode2D::Impulse);
        if (engine::Rigidbody2D* head = rb.Get()) head->AddForce({0.0f, -500.0f * kStep}, engine::ForceMode2D::Impulse);
    }
    // Has to run on one step only: a second pass would find layer 9 instead of 18 and move a
    // side-one axe to layer 12.
    if (Cooldown == kLandAt) {
        gameObject().SetLayer(gameObject().layer() == kSideOneLeap ? kSideOneWeapon : kSideTwoWeapon);
        MeleeSpecials::FreezeRotation(body, false);
    }
    // A head that never left the ground, or came down on it while the slam still pushed, lands
    // once the slam is over.
    if (Cooldown <= kSlamUntil && OnGround()) GroundShock();
}

bool Hache::IsGround(const engine::Collider2D& shape) {
    const engine::GameObject& struck = shape.gameObject();
    return struck.CompareTag("sol") || struck.CompareTag("rebond");
}

bool Hache::OnGround() const {
    // A handle whose shape is gone gives null and does not count as ground.
    return std::any_of(groundUnderHead_.begin(), groundUnderHead_.end(), [](const auto& shape) { return shape.Get(); });
}

// One ground shock per leap, only once the axe is on its way down.
void Hache::GroundShock() {
    // The lower bound keeps an axe with no leap running from shocking whenever it touches ground;
    // the upper one ignores contacts while Cooldown is still above 244.
    if (MeleeSpecials::IsActive(Montagne) || Cooldown < 1 || Cooldown > kLastShockAt || Impact) return;
    PlaySound(PowerAbilityImpact);
    EffectObjects::PlaceAt(Montagne.Get(), transform());
    Impact = true;
    MeleeSpecials::Show(Montagne, true);
}

void Hache::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsGround(other)) return;
    groundUnderHead_.emplace_back(&other);
    GroundShock();
}

void Hache::OnTriggerExit2D(engine::Collider2D& other) {
    // Also drops shapes that no longer exist, so the list does not fill with dead handles.
    std::erase_if(groundUnderHead_, [&other](const auto& shape) { return !shape.Get() || shape.Get() == &other; });
}

}  // namespace Tumblekin
