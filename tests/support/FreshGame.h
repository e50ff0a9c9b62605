#pragma once

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "state/CustomConstants.h"

namespace Tumblekin {

// The start every game-level fixture shares: no objects left from the test before, the progress
// of a first start in an empty in-memory store, and a seeded random source so a failure repeats.
struct FreshGame {
    static void Start(uint32_t seed) {
        engine::Log::SetQuiet(true);
        engine::Runtime::Reset();
        CustomConstants::ResetToStartValues();
        engine::Prefs::Use(nullptr);
        engine::Prefs::DeleteAll();
        engine::Random::Seed(seed);
    }
    static void End() {
        engine::Runtime::Reset();
        engine::Prefs::DeleteAll();
    }
};

}  // namespace Tumblekin
