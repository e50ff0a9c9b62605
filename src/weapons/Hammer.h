#pragma once

#include "weapons/Sword.h"
#include "state/Tuned.h"

namespace Tumblekin {

// The heavy charge sword: a big knock-back through the impact effect's push, and a power hit that
// spins the head round the hand instead of thrusting it.
class Hammer : public Sword {
public:
    const char* TypeName() const override { return "Hammer"; }

    // Push strength of the impact effect for the hammer's blows. Units: force.
    static inline const Tuned<float> kImpactPush{"weapons", "Hammer", "impactPush", 1035.0f};
    // Reach of the impact effect's push. Units: world units.
    static inline const Tuned<float> kImpactRadius{"weapons", "Hammer", "impactRadius", 1.1f};

    void Start() override;

protected:
    bool ClearsPowerhitWhileRefilling() const override { return true; }
    void DriveDuringHit() override;
};

}  // namespace Tumblekin
