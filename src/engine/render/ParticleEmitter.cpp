/*
 * Simulates and draws simple short-lived particles. Play starts a cycle and its burst, Update
 * advances the simulation by the frame time, and AppendDraws emits one shape per visible particle.
 * Particles are stored in world space, so those already flying do not follow the emitter when it
 * moves. Stopping ends emission, while existing particles live on unless they are cleared.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "WorldItems.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
const ComponentRegistration<ParticleEmitter> kParticleEmitter("ParticleEmitter", [](auto& f) {
    using P = ParticleEmitter;
    f.Field("playOnAwake", &P::playOnAwake)
        .Field("looping", &P::looping)
        .Field("duration", &P::duration)
        .Field("rateOverTime", &P::rateOverTime)
        .Field("burstCount", &P::burstCount)
        .Field("lifetime", &P::lifetime)
        .Field("startSpeed", &P::startSpeed)
        .Field("speedVariation", &P::speedVariation)
        .Field("spreadAngle", &P::spreadAngle)
        .Field("emitRadius", &P::emitRadius)
        .Field("startSize", &P::startSize)
        .Field("endSize", &P::endSize)
        .Field("startColor", &P::startColor)
        .Field("endColor", &P::endColor)
        .Field("gravity", &P::gravity)
        .Field("particleShape", &P::particleShape)
        .Field("maxParticles", &P::maxParticles)
        .Field("sortingLayer", static_cast<SortingLayer P::*>(&Renderer::sortingLayer))
        .Field("sortingOrder", static_cast<int P::*>(&Renderer::sortingOrder));
});
}  // namespace

void ParticleEmitter::Awake() {
    if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
    playing_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    // The burst belongs to Play: Simulate emits from rateOverTime alone, so looping does not
    // repeat it.
    if (burstCount > 0) Emit(burstCount);
}

void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::Emit(int count) {
    // Spawns beyond maxParticles are dropped, not postponed.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) SpawnOne();
}

// Sparks are looks only: they draw from their own generator, so how many frames
// a window happens to show never shifts the game's seeded random sequence.
float ParticleEmitter::NextRandom(float lo, float hi) {
    // Xorshift step: the state must not be zero, since zero would map to itself forever.
    randomState_ ^= randomState_ << 13;
    randomState_ ^= randomState_ >> 17;
    randomState_ ^= randomState_ << 5;
    // The remainder runs from 0 to 1000000, so both lo and hi can be returned.
    return lo + (hi - lo) * static_cast<float>(randomState_ % 1000001u) / 1000000.0f;
}

void ParticleEmitter::SpawnOne() {
    const Transform& t = transform();
    const float half = std::clamp(spreadAngle, 0.0f, 360.0f) * 0.5f;
    // The spread is centred on the emitter's direction: a spreadAngle of 60 with no rotation gives
    // 60 to 120 degrees.
    const float angle = 90.0f + t.rotation() + NextRandom(-half, half);
    const float speed = startSpeed + (speedVariation > 0.0f ? NextRandom(-speedVariation, speedVariation) : 0.0f);
    Vec2 start = t.position().xy();
    if (emitRadius > 0.0f) {
        // Area grows with the square of the radius, so the square root spreads starts evenly over
        // the disc; a plain random radius would crowd the centre.
        const float r = emitRadius * std::sqrt(NextRandom(0.0f, 1.0f));
        start += Vec2::FromAngle(NextRandom(0.0f, 360.0f)) * r;
    }
    particles_.push_back({start, Vec2::FromAngle(angle) * speed, 0.0f});
}

void ParticleEmitter::Update() { Simulate(Time::deltaTime()); }

void ParticleEmitter::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        // Velocity is updated before position, so this step's gravity already affects this step's
        // movement.
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    // Placed after the motion and expiry steps, so a stopped emitter's remaining particles still
    // move and die.
    if (!playing_) return;
    cycleTime_ += seconds;
    if (!looping && cycleTime_ >= duration) {
        playing_ = false;
        return;
    }
    // Carries fractions between steps: at rate 10 and steps of 0.25 s the debt is 2.5, so 2 are
    // emitted and 0.5 stays; the next step reaches 3.0 and emits 3.
    emitDebt_ += rateOverTime * seconds;
    const int due = static_cast<int>(std::floor(emitDebt_));
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleEmitter::AppendDraws(DrawList& list, const RenderView& view) const {
    const float depth = transform().position().z;
    for (const Particle& p : particles_) {
        // A lifetime of zero or less counts as fully aged, which avoids a division by zero.
        const float life = lifetime > 0.0f ? Mathf::Clamp01(p.age / lifetime) : 1.0f;
        const Color color = Color::Lerp(startColor, endColor, life);
        if (color.a <= 0.0f) continue;
        const float size = Mathf::Lerp(startSize, endSize, life);
        DrawItem& item = BeginWorldItem(list, *this, depth);
        item.kind = DrawKind::Shape;
        // Image and Polygon need pixel or point data that a particle does not carry, so they are
        // drawn as circles.
        item.shape = particleShape == SpriteShape::Image || particleShape == SpriteShape::Polygon ? SpriteShape::Circle
                                                                                                   : particleShape;
        item.transform = view.worldToScreen * Affine2::Translation(p.position);
        item.size = {size, size};
        item.cornerRadius = size * 0.25f;
        item.color = color;
    }
}

}  // namespace engine
