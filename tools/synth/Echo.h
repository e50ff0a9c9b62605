#pragma once

#include "SampleBuffer.h"

namespace Tumblekin::Synth {

struct EchoShape {
    double delay = 0.25;     // seconds between repeats
    double feedback = 0.35;  // level of each repeat relative to the one before
    double mix = 0.3;        // level of the repeats against the dry sound
    double brightness = 0.5; // 1 keeps repeats bright, 0 darkens them quickly
};

// A feedback delay whose repeats darken like a real slap-back off a wall.
class Echo {
public:
    static void Apply(SampleBuffer& buffer, const EchoShape& shape);
};

}  // namespace Tumblekin::Synth
