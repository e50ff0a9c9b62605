/*
 * Adds a reverb tail to a buffer in place, one sample at a time, with delay lines that start
 * silent on each call. The buffer keeps its length, so the caller must leave room at the end for
 * the tail to ring out.
 */
#include "Reverb.h"

#include <array>
#include <vector>

namespace Tumblekin::Synth {

namespace {

struct Comb {
    std::vector<float> line;
    std::size_t cursor = 0;
    float filtered = 0.0f;

    // Reads the oldest sample before overwriting its slot, so the delay equals the line length.
    // The feedback passes through a one-pole low-pass, which makes high frequencies die away
    // sooner as damping rises.
    float Process(float input, float feedback, float damping)
    {
        const float output = line[cursor];
        filtered = output * (1.0f - damping) + filtered * damping;
        line[cursor] = input + filtered * feedback;
        cursor = (cursor + 1) % line.size();
        return output;
    }
};

struct AllPass {
    std::vector<float> line;
    std::size_t cursor = 0;

    float Process(float input)
    {
        const float delayed = line[cursor];
        const float output = delayed - input;
        line[cursor] = input + delayed * 0.5f;
        cursor = (cursor + 1) % line.size();
        return output;
    }
};

// Mutually prime delays (in samples at 44.1 kHz) keep the tail free of flutter.
constexpr std::array<int, 8> kCombDelays = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPassDelays = {556, 441, 341, 225};

// Keeps the delay times roughly constant across sample rates: 1116 becomes 559 at 22050 Hz. The
// extra 1 also keeps a line from being empty, which the cursor's modulo relies on.
std::size_t Scaled(int delay, int sampleRate)
{
    return static_cast<std::size_t>(delay) * static_cast<std::size_t>(sampleRate) / 44100u + 1u;
}

}  // namespace

void Reverb::Apply(SampleBuffer& buffer, const ReverbShape& shape)
{
    std::vector<Comb> combs(kCombDelays.size());
    for (std::size_t i = 0; i < combs.size(); ++i) {
        combs[i].line.assign(Scaled(kCombDelays[i], buffer.SampleRate()), 0.0f);
    }
    std::vector<AllPass> allPasses(kAllPassDelays.size());
    for (std::size_t i = 0; i < allPasses.size(); ++i) {
        allPasses[i].line.assign(Scaled(kAllPassDelays[i], buffer.SampleRate()), 0.0f);
    }
    // Room sizes 0 to 1 map to feedback 0.7 to 0.98; it must stay below 1 or the tail would not
    // decay.
    const float feedback = static_cast<float>(0.7 + 0.28 * shape.roomSize);
    const float damping = static_cast<float>(0.4 * shape.damping);
    const float wet = static_cast<float>(shape.wet);
    for (std::size_t i = 0; i < buffer.Size(); ++i) {
        const float input = buffer[i] * 0.015f;
        float tail = 0.0f;
        for (Comb& comb : combs) {
            tail += comb.Process(input, feedback, damping);
        }
        for (AllPass& allPass : allPasses) {
            tail = allPass.Process(tail);
        }
        buffer[i] += wet * tail * 3.0f;
    }
}

}  // namespace Tumblekin::Synth
