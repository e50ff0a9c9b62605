/*
 * Fills a pool of inactive meteors once at start, then lets a repeating timer release one at a
 * time at a random x. A meteor's active flag is the only record of whether it is free, so whatever
 * hides a fallen meteor also returns it to the pool.
 */
#include "match/MeteoreApparition.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace Tumblekin {

void MeteoreApparition::Start() {
    if (!bloc) {
        engine::Log::Error("MeteoreApparition on \"" + gameObject().Path() + "\": no bloc template; no meteors fall");
        return;
    }
    // Both checks come before FillPool, so a wrongly set up spawner makes no meteors and starts no
    // timer.
    if (fireTime <= 0.0f) {
        engine::Log::Error("MeteoreApparition on \"" + gameObject().Path() +
                           "\": fireTime must be above 0 seconds; no meteors fall");
        return;
    }
    FillPool();
    InvokeRepeating([this] { SpawnMeteor(); }, fireTime, fireTime);
}

// The meteors live beside the spawner, so they go with the map.
void MeteoreApparition::FillPool() {
    for (int i = 0; i < pooledAmount; ++i) {
        engine::GameObject* meteor = engine::Instantiate(*bloc, transform().parent());
        if (!meteor) return;
        meteor->SetActive(false);
        pool.emplace_back(meteor);
    }
}

engine::GameObject* MeteoreApparition::SpawnMeteor() {
    // The timer keeps ticking while this is off, so after switching on, the first meteor waits for
    // the next tick.
    if (!Enable) return nullptr;
    xpos = engine::Random::Range(MinPosition, MaxPosition);
    for (auto& slot : pool) {
        engine::GameObject* meteor = slot.Get();
        // A destroyed meteor leaves an empty slot that is skipped and not refilled.
        if (!meteor || meteor->activeSelf()) continue;
        // Only x is relative: a spawner at x 5 that draws -2 drops at x 3, whatever its own
        // height.
        meteor->transform().SetPosition(engine::Vec3{transform().position().x + xpos, kDropHeight, 0.0f});
        meteor->transform().SetRotation(transform().rotation());
        meteor->SetActive(true);
        // A meteor back from its last fall must not keep that fall's speed.
        if (auto* body = meteor->GetComponent<engine::Rigidbody2D>()) {
            body->SetVelocity({});
            body->SetAngularVelocity(0.0f);
        }
        return meteor;
    }
    return nullptr;
}

}  // namespace Tumblekin
