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

    engine::Vec2 blocPoolPosition{10.0f, 3.0f};
    float fireTime = 10.0f;
    std::shared_ptr<engine::Template> bloc;
    float MinPosition = 0.0f;
    float MaxPosition = 0.0f;
    int pooledAmount = 3;
    float xpos = 0.0f;
    std::vector<engine::Handle<engine::GameObject>> pool;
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
