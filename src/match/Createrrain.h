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
    // Time between two blocks. Units: game seconds.
    float fireTime = 10.0f;
    // The block template copied at each spawn.
    std::shared_ptr<engine::Template> bloc;
    // Left end of the spawn range, in the map's own coordinates. Units: world units (x).
    float MinPosition = 0.0f;
    // Right end of the spawn range, in the map's own coordinates. Units: world units (x).
    float MaxPosition = 0.0f;
    // Kept for the map files; nothing reads it.
    int maxEnemies = 3;
    // x of the last block placed. Units: world units.
    float xpos = 0.0f;
    // y of the last block placed. Units: world units.
    float ypos = 0.0f;
    // Lowest spawn height, in the map's own coordinates. Units: world units (y).
    float hauteurObjectmin = 0.0f;
    // Highest spawn height, in the map's own coordinates. Units: world units (y).
    float hauteurObjectmax = 0.0f;
    // Wait before the first block. Units: game seconds.
    float TimeDepartBloc = 5.0f;

    void Start() override;

    // Places one block, when the match runs (returns it; null otherwise).
    engine::GameObject* SpawnBlock();
};

}  // namespace Tumblekin
