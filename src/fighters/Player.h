#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace Tumblekin {

class PlayerDirection;
class barre;
class Jambe;

// The registry on the root of every fighter: its eleven bodies, its steering, its health bar, its
// label and header icon. Every other part of the game reaches a fighter through this component,
// usually by searching the parents of a body or weapon that was touched.
class Player : public engine::Component {
public:
    const char* TypeName() const override { return "Player"; }

    engine::Handle<PlayerDirection> playerDirection;
    engine::Handle<barre> healthBar;
    engine::Handle<engine::TextRenderer> playerCountDisplay;
    engine::Handle<engine::SpriteRenderer> playerHeaderIcon;

    engine::Handle<engine::Rigidbody2D> Head;
    engine::Handle<engine::Rigidbody2D> Hand1;
    engine::Handle<engine::Rigidbody2D> Hand2;
    engine::Handle<engine::Rigidbody2D> Arm1;
    engine::Handle<engine::Rigidbody2D> Arm2;
    engine::Handle<engine::Rigidbody2D> Foot1;
    engine::Handle<engine::Rigidbody2D> Foot2;
    engine::Handle<engine::Rigidbody2D> Torso1;
    engine::Handle<engine::Rigidbody2D> Torso2;
    engine::Handle<Jambe> Thigh1;
    engine::Handle<Jambe> Thigh2;

    // Filled once when the fighter is created, in this order: Head, Hand1, Hand2, Arm1, Arm2,
    // Foot1, Foot2, Torso1, Torso2, the body of Thigh1, the body of Thigh2.
    std::vector<engine::Handle<engine::Rigidbody2D>> AllRigidBodies;
    // The collision shape on each of the same eleven objects, in the same order.
    std::vector<engine::Handle<engine::Collider2D>> AllRigidbodyColliders;

    void Awake() override;

    // Fills the two arrays from the eleven references (also for fighters built in code).
    void CollectBodies();
};

}  // namespace Tumblekin
