/*
 * Runs a scythe whose special releases a round field and makes the fighter ghostly. PerformSpecial
 * sets both going, and TimedEffects then works purely from Cooldown: high values shrink the field
 * and keep it on the scythe, and one exact value ends the ghost state. The field's circle collider
 * holds the current radius, so no separate copy is kept.
 */
#include "weapons/Faux.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/EffectObjects.h"
#include "weapons/GhostMode.h"
#include "weapons/MeleeSpecials.h"
#include "weapons/WeaponFields.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<Faux> kFaux("Faux", [](auto& f) {
    DescribeWeaponFields<Faux>(f);
    f.Field("ObjectEnvoi", &Faux::ObjectEnvoi);
});

}  // namespace

void Faux::Start() {
    WeaponBase::Start();
    EffectObjects::MakeSibling(ObjectEnvoi.Get(), transform());
}

// The whole fighter turns ghostly: its root, since the scythe may sit in a weapon holder below it.
engine::GameObject* Faux::FighterObject() const {
    if (engine::Transform* root = MeleeSpecials::FighterRoot(Wielder())) return &root->gameObject();
    // Without a fighter root the direct parent stands in; with no parent the result is null and
    // PerformSpecial skips the ghost state.
    engine::Transform* parent = transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

float Faux::FieldRadius() const {
    engine::GameObject* field = ObjectEnvoi.Get();
    auto* circle = field ? field->GetComponent<engine::CircleCollider2D>() : nullptr;
    return circle ? circle->radius : 0.0f;
}

// The field's picture follows its circle, so the player sees the ring close in.
void Faux::SetFieldRadius(float radius) {
    engine::GameObject* field = ObjectEnvoi.Get();
    if (!field) return;
    if (auto* circle = field->GetComponent<engine::CircleCollider2D>()) circle->radius = radius;
    // The picture's size is a diameter: radius 15 gives 30 by 30.
    if (auto* picture = field->GetComponent<engine::SpriteRenderer>()) picture->size = {radius * 2.0f, radius * 2.0f};
}

void Faux::PerformSpecial() {
    MeleeSpecials::FireFrom(ObjectEnvoi.Get(), transform());
    SetFieldRadius(kFieldRadius);
    MeleeSpecials::Paint(symboleUlt.Get(), {0, 0, 0, 1});
    if (engine::GameObject* fighter = FighterObject()) ghost_.Enter(*fighter, GhostMode::kGhostAlpha, true);
}

void Faux::TimedEffects() {
    if (Cooldown > kShrinkUntil) {
        // With the defaults 15 / 0.16 is 93.75, so the radius reaches 0 on the 94th shrink and the
        // clamp keeps it from going negative.
        SetFieldRadius(std::max(FieldRadius() - kShrinkPerStep, 0.0f));
        if (engine::GameObject* field = ObjectEnvoi.Get()) field->transform().SetPosition(transform().position());
    }
    // This is an exact match, so Cooldown has to land on the value for the ghost state to end
    // here.
    if (Cooldown == kGhostEndsAt) ghost_.Leave();
}

}  // namespace Tumblekin
