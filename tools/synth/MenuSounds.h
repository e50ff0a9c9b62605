/*
 * Offers each effect as a static function that returns a finished buffer and keeps nothing between
 * calls; variation comes from the caller's noise source, which each public call advances.
 */
#pragma once

#include "Noise.h"
#include "SampleBuffer.h"

namespace Tumblekin::Synth {

// Menu, shop and match-flow effects played by name through the sound player.
class MenuSounds {
public:
    // The methods render at this rate, so a buffer they are mixed with should use it too.
    static constexpr int kSampleRate = 44100;

    static SampleBuffer UiClick(Noise& noise);
    static SampleBuffer Unlock(Noise& noise);
    static SampleBuffer FightButton(Noise& noise);
    static SampleBuffer CrowdCheer(Noise& noise);
    static SampleBuffer Knockout(Noise& noise);
    static SampleBuffer BoneBreak(Noise& noise);
    static SampleBuffer Zombie(Noise& noise);
    static SampleBuffer Coin(Noise& noise);
    static SampleBuffer LevelUp(Noise& noise);
    static SampleBuffer CountdownTick(Noise& noise);
    static SampleBuffer LockDenied(Noise& noise);

private:
    // One voice of the crowd; CrowdCheer layers many of these.
    static SampleBuffer CrowdVoice(Noise& noise, double length);
    static SampleBuffer Brass(double frequency, double gate, double length);
};

}  // namespace Tumblekin::Synth
