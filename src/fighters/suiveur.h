#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// Any object that chases another every physics step with its own gain, `delay` units above it
// (the health bar and label over a fighter's head).
class suiveur : public engine::Component {
public:
    const char* TypeName() const override { return "suiveur"; }

    // The object followed.
    engine::Handle<engine::GameObject> Joueur;
    // Not a position: the horizontal follow velocity of the last step. Units: world units per second.
    float xpos = 0.0f;
    // Not a position: the vertical follow velocity of the last step. Units: world units per second.
    float ypos = 0.0f;
    // Not a time: how far above Joueur the follower settles. Units: world units.
    float delay = 0.0f;
    // Not a speed: the gain of the follow, velocity per unit of gap. Units: 1/second.
    float speed = 10.0f;

    void FixedUpdate() override;
};

}  // namespace Tumblekin
