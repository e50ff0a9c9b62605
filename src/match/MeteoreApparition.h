#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace Tumblekin {

// The meteor shower: a fixed pool of hidden meteors, one of which falls from high above the
// arena every `fireTime` seconds while `Enable` is on (a weapon power switches it). A meteor is
// back in the pool once something hides it again; with every meteor in flight nothing falls.
class MeteoreApparition : public engine::Component {
public:
    const char* TypeName() const override { return "MeteoreApparition"; }

    // Kept for the map files; nothing reads it. Units: world units.
    engine::Vec2 blocPoolPosition{10.0f, 3.0f};
    // Time between two meteors. Units: game seconds.
    float fireTime = 10.0f;
    // The meteor template the pool is filled with.
    std::shared_ptr<engine::Template> bloc;
    // Left end of the drop range, from the spawner's x. Units: world units.
    float MinPosition = 0.0f;
    // Right end of the drop range, from the spawner's x. Units: world units.
    float MaxPosition = 0.0f;
    // Meteors in the pool: at most this many fall at once.
    int pooledAmount = 3;
    // Offset drawn for the last meteor. Units: world units.
    float xpos = 0.0f;
    // The hidden meteors, made on start; a shown one is in flight.
    std::vector<engine::Handle<engine::GameObject>> pool;
    // True while meteors fall; a weapon power switches it.
    bool Enable = false;

    // Meteors start this high: above every camera view, but under the arenas' ceiling (its
    // underside is at 30), or they would break on the ceiling and never reach the fighters.
    static inline const Tuned<float> kDropHeight{"match", "MeteoreApparition", "dropHeight", 28.0f};

    void Start() override;

    void FillPool();
    // Releases one meteor while enabled (returns it; null when disabled or the pool is spent).
    engine::GameObject* SpawnMeteor();
};

}  // namespace Tumblekin
