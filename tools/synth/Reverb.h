#pragma once

#include "SampleBuffer.h"

namespace Tumblekin::Synth {

struct ReverbShape {
    double roomSize = 0.6;  // 0 small room .. 1 large hall
    double damping = 0.4;   // 0 bright tail .. 1 dark tail
    double wet = 0.25;      // level of the tail added to the dry sound
};

// A small Schroeder-style room (parallel damped combs into series all-passes),
// enough to put the arena around the sounds.
class Reverb {
public:
    static void Apply(SampleBuffer& buffer, const ReverbShape& shape);
};

}  // namespace Tumblekin::Synth
