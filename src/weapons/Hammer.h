#pragma once

#include "weapons/Sword.h"

namespace Tumblekin {

// The heavy charge sword: a big knock-back through the impact effect's push, and a power hit that
// spins the head round the hand instead of thrusting it.
class Hammer : public Sword {
public:
    const char* TypeName() const override { return "Hammer"; }

    static constexpr float kImpactPush = 1035.0f;
    static constexpr float kImpactRadius = 1.1f;

    void Start() override;

protected:
    bool ClearsPowerhitWhileRefilling() const override { return true; }
    void DriveDuringHit() override;
};

}  // namespace Tumblekin
