/*
 * Adds fading repeats to a buffer in place through a circular delay line. The buffer keeps its
 * length, so repeats past its end are dropped.
 */
#include "Echo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Tumblekin::Synth {

void Echo::Apply(SampleBuffer& buffer, const EchoShape& shape)
{
    // At least one frame, or the line would be empty and the modulo would divide by zero.
    const std::size_t delayFrames = std::max<std::size_t>(1, buffer.FrameAt(shape.delay));
    std::vector<float> line(delayFrames, 0.0f);
    const float keep = static_cast<float>(std::clamp(shape.brightness, 0.0, 1.0));
    float darkened = 0.0f;
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < buffer.Size(); ++i) {
        const float delayed = line[cursor];
        darkened = keep * delayed + (1.0f - keep) * darkened;
        // Must read the dry sample before the next line mixes the repeat into it.
        line[cursor] = buffer[i] + static_cast<float>(shape.feedback) * darkened;
        buffer[i] += static_cast<float>(shape.mix) * delayed;
        cursor = (cursor + 1) % delayFrames;
    }
}

}  // namespace Tumblekin::Synth
