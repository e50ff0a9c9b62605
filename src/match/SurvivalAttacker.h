#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tumblekin {

class Player;

// On the root of every attacker a survival map spawns. Its bar takes the survival branch, which
// counts the kill but leaves the ragdoll in the arena; over a long run those ragdolls, and the
// blades that fall out of their hands, would pile up and keep hurting the player. So once the
// bar reports the defeat this disarms the whole fighter and clears it away a little later.
class SurvivalAttacker : public engine::Component {
public:
    const char* TypeName() const override { return "SurvivalAttacker"; }

    // How long the beaten ragdoll stays in sight before it is cleared away.
    float corpseSeconds = 3.0f;

    void Start() override;
    void FixedUpdate() override;

    bool beaten() const { return beaten_; }

private:
    void OnBeaten();

    engine::Handle<Player> fighter_;
    bool beaten_ = false;
};

}  // namespace Tumblekin
