#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace Tumblekin {

// The block spawner: after `TimeDepartBloc` seconds and then every `fireTime` seconds of a
// running match it places a copy of `bloc` at a random spot of its box, beside itself in the map.
class Createrrain : public engine::Component {
public:
    const char* TypeName() const override { return "Createrrain"; }

    engine::Vec2 blocPoolPosition{10.0f, 3.0f};  // where the last block went
    float fireTime = 10.0f;
    std::shared_ptr<engine::Template> bloc;
    float MinPosition = 0.0f;
    float MaxPosition = 0.0f;
    int maxEnemies = 3;
    float xpos = 0.0f;
    float ypos = 0.0f;
    float hauteurObjectmin = 0.0f;
    float hauteurObjectmax = 0.0f;
    float TimeDepartBloc = 5.0f;

    void Start() override;

    // Places one block, when the match runs (returns it; null otherwise).
    engine::GameObject* SpawnBlock();
};

}  // namespace Tumblekin
