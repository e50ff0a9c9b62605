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

    // The fighter's steering and aim.
    engine::Handle<PlayerDirection> playerDirection;
    // The fighter's health bar: where all its damage and its defeat go.
    engine::Handle<barre> healthBar;
    // Label over the fighter: "1P" for the human and so on, cleared when the match starts.
    engine::Handle<engine::TextRenderer> playerCountDisplay;
    // Marker over the fighter, dimmed when the match starts.
    engine::Handle<engine::SpriteRenderer> playerHeaderIcon;

    // The head: the camera follows it; it is held still until the match starts.
    engine::Handle<engine::Rigidbody2D> Head;
    // Forearm of the weapon arm, hanging from Arm1; the human's weapon is jointed to it.
    engine::Handle<engine::Rigidbody2D> Hand1;
    // Forearm of the other arm, hanging from Arm2.
    engine::Handle<engine::Rigidbody2D> Hand2;
    // Upper arm of the weapon arm, hinged to Torso1.
    engine::Handle<engine::Rigidbody2D> Arm1;
    // Upper arm of the other arm, hinged to Torso1.
    engine::Handle<engine::Rigidbody2D> Arm2;
    // Foot a foot-worn weapon is jointed to.
    engine::Handle<engine::Rigidbody2D> Foot1;
    // The other foot.
    engine::Handle<engine::Rigidbody2D> Foot2;
    // Upper torso segment: the head and both arms hang from it.
    engine::Handle<engine::Rigidbody2D> Torso1;
    // Lower torso segment: the fighter's centre for aiming, knock-back and shields.
    engine::Handle<engine::Rigidbody2D> Torso2;
    // First thigh's gait behaviour (its body is the thigh itself).
    engine::Handle<Jambe> Thigh1;
    // Second thigh's gait behaviour.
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
