#pragma once

#include "SampleBuffer.h"

namespace Tumblekin::Synth {

struct MasterShape {
    double peakDb = -1.5;     // final peak level in dBFS
    double drive = 1.1;       // how far the raw peak is pushed into the soft knee
    double knee = 0.75;       // level above which peaks are rounded off
    bool removeDc = true;     // music loops keep their seam and skip this
    double fadeIn = 0.001;    // seconds of raised-cosine fade at the start
    double fadeOut = 0.01;    // and at the end, so nothing clicks on or off
};

// The last stage of every clip: no DC, rounded peaks instead of hard clipping,
// a fixed peak level so clips sit together in the game's mix.
class Mastering {
public:
    static void Finish(SampleBuffer& buffer, const MasterShape& shape);
    // Identity below `knee`, smoothly bending towards 1 above it.
    static float SoftClip(float sample, float knee);
    static void NormalisePeak(SampleBuffer& buffer, double peak);
    static void FadeEdges(SampleBuffer& buffer, double fadeIn, double fadeOut);

private:
    static void RemoveDc(SampleBuffer& buffer);
};

}  // namespace Tumblekin::Synth
