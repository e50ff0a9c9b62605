// tumblekin_synth OUTDIR: renders every sound effect and both music loops of
// the game as 16-bit mono WAV files into OUTDIR (normally assets/audio).

#include "ClipCatalog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

namespace {

void PrintUsage()
{
    std::fprintf(stderr, "usage: tumblekin_synth OUTDIR\n"
                         "  writes every game sound and music loop as OUTDIR/NAME.wav\n");
}

void PrintSummary(const Tumblekin::Synth::WrittenClip& clip)
{
    // The floor keeps log10 away from zero, so a silent clip prints -180 dB instead of minus
    // infinity. A peak of 0.5 gives about -6.02.
    const double peakDb = 20.0 * std::log10(std::max(1e-9f, clip.peak));
    std::printf("%-21s %7.3f s  %5d Hz  peak %6.2f dBFS\n", clip.path.filename().string().c_str(), clip.seconds,
                clip.sampleRate, peakDb);
}

}  // namespace

int main(int argc, char** argv)
{
    // The count is tested first, so argv[1] is read only when it exists. A leading dash counts as
    // a mistyped option, not a directory.
    if (argc != 2 || std::string(argv[1]).empty() || argv[1][0] == '-') {
        PrintUsage();
        return 2;
    }
    try {
        // Summaries appear only once every clip is written; an exception skips them and exits with
        // 1, while bad usage exits with 2.
        const auto written = Tumblekin::Synth::ClipCatalog::WriteAll(argv[1]);
        for (const auto& clip : written) {
            PrintSummary(clip);
        }
        std::printf("wrote %zu clips to %s\n", written.size(), argv[1]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tumblekin_synth: %s\n", error.what());
        return 1;
    }
}
