/*
 * Shoots one reused ink object along the last aim; Release then starts the cooldown and whitens
 * the indicator until ShowReady colours it again.
 */
#include "weapons/Pinceau.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Tumblekin {

void Pinceau::Start() {
    RangedWeapon::Start();
    if (HeldByHuman()) MoveOneLevelUp();
}

void Pinceau::Release() {
    if (engine::GameObject* ink = Encre.Get()) {
        // Ink still out from the last shot is pulled back, and the off and on makes it start anew.
        ink->SetActive(false);
        EffectObjects::PlaceAt(ink, transform());
        ink->SetActive(true);
        if (auto* body = ink->GetComponent<engine::Rigidbody2D>()) {
            // Clears speed left from the last shot, so the impulse alone sets the new one.
            body->SetVelocity({});
            body->AddForce(Power * kInkImpulse, engine::ForceMode2D::Impulse);
        }
    }
    if (engine::SpriteRenderer* image = ImageIsReady.Get()) image->color = engine::Color::White();
    yoyoPower = 30;
    Cooldown = SpecialCooldown();
    PlaySound(PowerAbility, 0.5f);
}

void Pinceau::ShowReady() {
    RangedWeapon::ShowReady();
    if (engine::SpriteRenderer* image = ImageIsReady.Get()) image->color = ReadyColour();
}

}  // namespace Tumblekin
