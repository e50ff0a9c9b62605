#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace Tumblekin {

// Scatters twinkling sparkles around a reward screen for as long as it is shown.
// Everything runs on real time, because reward screens also open over a paused match.
class SparkleEffectInstantiator : public engine::Component {
public:
    // Time between two sparkles. Units: real seconds.
    static constexpr float kSpawnInterval = 0.5f;
    // Sparkles appear within this distance of the screen's centre. Units: interface units.
    static constexpr float kSpawnRadius = 190.0f;
    // Smallest sparkle scale. Units: scale factor.
    static constexpr float kMinSize = 0.5f;
    // Largest sparkle scale. Units: scale factor.
    static constexpr float kMaxSize = 1.5f;
    // A sparkle's growth. Units: real seconds.
    static constexpr float kGrowSeconds = 1.0f;
    // A sparkle's shrinking. Units: real seconds.
    static constexpr float kShrinkSeconds = 1.0f;
    // How long a sparkle stays at full size. Units: real seconds.
    static constexpr float kLingerSeconds = 1.0f;

    // The sparkle template copied at each spawn.
    std::shared_ptr<engine::Template> sparkles;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "SparkleEffectInstantiator"; }

private:
    engine::Routine SpawnLoop();
    void Spawn();
    engine::Routine Twinkle(engine::GameObject* sparkle, float size);
};

}  // namespace Tumblekin
