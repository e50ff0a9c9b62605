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

    engine::Handle<engine::GameObject> Joueur;
    float xpos = 0.0f;
    float ypos = 0.0f;
    float delay = 0.0f;
    float speed = 10.0f;

    void FixedUpdate() override;
};

}  // namespace Tumblekin
