#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteShape.h"

namespace engine {

// Simple world-space particles: emitted at the transform's position inside a
// cone around its up direction, moved by their speed and `gravity`, growing or
// shrinking and changing colour over their life. Runs on game time, so a
// paused game freezes them.
class ParticleEmitter : public Renderer {
public:
    const char* TypeName() const override { return "ParticleEmitter"; }

    bool playOnAwake = true;
    bool looping = true;
    float duration = 1.0f;        // one emission cycle, seconds (rate emission stops after it unless looping)
    float rateOverTime = 10.0f;   // particles per second while playing
    int burstCount = 0;           // emitted at once when playing starts
    float lifetime = 1.0f;        // seconds
    float startSpeed = 2.0f;      // world units per second
    float speedVariation = 0.0f;  // +- this much
    float spreadAngle = 360.0f;   // cone width in degrees around the transform's up
    float emitRadius = 0.0f;      // particles start inside this circle
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0.0f);
    Vec2 gravity{0.0f, 0.0f};     // world units per second squared
    SpriteShape particleShape = SpriteShape::Circle;
    int maxParticles = 500;

    void Play();
    void Stop(bool clear = false);  // stops emitting; live particles finish unless clear
    void Emit(int count);
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Advances the simulation (the Update hook calls it with the frame's game time).
    void Simulate(float seconds);

    void Awake() override;
    void Update() override;
    void AppendDraws(DrawList& list, const RenderView& view) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
    };
    void SpawnOne();
    float NextRandom(float lo, float hi);
    unsigned randomState_ = 0x9E3779B9u;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace engine
