#pragma once

#include "SampleBuffer.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Tumblekin::Synth {

class Noise;

struct ClipRecipe {
    std::string name;  // file name without ".wav"
    std::function<SampleBuffer(Noise&)> render;
    double peakDb = -1.5;
    double drive = 1.1;        // how hard the peaks lean into the soft knee
    bool selfMastered = false; // music loops master themselves to keep their seam
};

struct WrittenClip {
    std::filesystem::path path;
    double seconds;
    int sampleRate;
    float peak;  // linear, 1 = full scale
};

// Every clip the game ships, by file name. Each clip's noise is seeded from
// its own name, so one recipe can change without changing any other file.
class ClipCatalog {
public:
    static const std::vector<ClipRecipe>& Recipes();
    // The finished clip (mastered, ready to write); throws for an unknown name.
    static SampleBuffer Render(const std::string& name);
    // Writes every clip as NAME.wav into `folder`, creating it if needed.
    static std::vector<WrittenClip> WriteAll(const std::filesystem::path& folder);

private:
    static SampleBuffer Render(const ClipRecipe& recipe);
};

}  // namespace Tumblekin::Synth
