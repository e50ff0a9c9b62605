/*
 * Remembers the ground shapes that its trigger overlaps and, for a limited time after Start, moves
 * the object up each physics step until it has left them.
 */
#include "fighters/PropulseurPosition.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Tumblekin {
namespace {

bool IsGround(const engine::Collider2D& shape) {
    return shape.gameObject().CompareTag("sol") || shape.gameObject().CompareTag("rebond");
}

}  // namespace

void PropulseurPosition::Start() { time = 200; }

void PropulseurPosition::FixedUpdate() {
    // The countdown comes before the test, so 200 gives 199 pushing steps; the counter then rests
    // at -4.
    if (time >= -3) time -= 1;
    if (time < 1) return;
    // Each live shape adds its own push, so two overlapping ones lift twice as fast.
    for (auto& ground : groundInside_)
        if (ground.Get()) transform().Translate({0.0f, kPushPerStep});
}

void PropulseurPosition::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsGround(other)) groundInside_.emplace_back(&other);
}

void PropulseurPosition::OnTriggerExit2D(engine::Collider2D& other) {
    groundInside_.erase(std::remove_if(groundInside_.begin(), groundInside_.end(),
                                       [&other](const engine::Handle<engine::Collider2D>& h) {
                                           return !h.Get() || h.Get() == &other;
                                       }),
                        groundInside_.end());
}

}  // namespace Tumblekin
