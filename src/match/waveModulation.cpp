/*
 * Random-walks the object's x scale, with the direction held until a bound is passed.
 */
#include "match/waveModulation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Tumblekin {

void waveModulation::Start() { Mod = transform().localScale().x; }

void waveModulation::FixedUpdate() {
    if (Mod > kUpperBound) Grow = false;
    if (Mod < kLowerBound) Grow = true;
    Mod += Grow ? engine::Random::Range(0.0f, kMaxStep) : engine::Random::Range(-kMaxStep, 0.0f);
    // Only x follows the walk: y is read back and kept, and z is written as 0.
    transform().SetLocalScale(engine::Vec3{Mod, transform().localScale().y, 0.0f});
}

}  // namespace Tumblekin
