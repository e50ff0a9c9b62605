#pragma once

#include "Instruments.h"
#include "SampleBuffer.h"
#include "SongPlan.h"

namespace Tumblekin::Synth {

// Plays a SongPlan into one seamless loop. The loop is rendered with a few
// seconds of spare tail (reverb, echoes, releases) which is then folded back
// onto the start, so the last sample runs straight on into the first.
class MusicRenderer {
public:
    explicit MusicRenderer(const SongPlan& plan);

    SampleBuffer Render();
    double LoopSeconds() const;

private:
    double SecondsAt(double beat) const;
    // Pitched parts go quiet for the last half beat so the loop (and the
    // change to the other track) starts from near silence.
    double ClampGate(double beat, double beats) const;
    bool Playable(double beat) const;

    void RenderDrums(SampleBuffer& stem);
    void RenderBass(SampleBuffer& stem);
    void RenderChords(SampleBuffer& stem);
    void RenderPad(SampleBuffer& stem);
    void RenderLead(SampleBuffer& stem);
    void FoldTail(SampleBuffer& mix) const;
    void StartInsideQuietEnd(SampleBuffer& mix) const;

    const SongPlan& plan_;
    Noise noise_;
    Instruments band_;
    double secondsPerBeat_;
    double totalBeats_;
};

}  // namespace Tumblekin::Synth
