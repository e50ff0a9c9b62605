#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tumblekin {

// SEAM (fighters helper): the survival run as far as the health bars need it. The match helper
// owns this file and completes it (kill counter, spawning).
class SurvivalManager : public engine::Component {
public:
    const char* TypeName() const override { return "SurvivalManager"; }

    static inline engine::Handle<SurvivalManager> instance;
    int kills = 0;

    void Awake() override { instance = this; }
    // A survival attacker's bar emptied.
    void OnEnemyDeath() { ++kills; }
};

}  // namespace Tumblekin
