#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/render/OverlayDrawSource.h"

namespace Tumblekin {

class SessionReplayer;

// Watching a replay in the window: recorded frames play as real time passes,
// Space pauses and resumes, N plays one frame while paused, F cycles the
// speed (1x, 4x, 16x). A strip along the top shows the keys, the frame and
// the speed; it is drawn over the game, outside its scene, so it changes nothing.
class ReplayViewer : public engine::OverlayDrawSource {
public:
    explicit ReplayViewer(const SessionReplayer& replayer);

    // How many recorded frames to play now that `realSeconds` have passed.
    int FramesToRun(double realSeconds);
    void HandleKeys(const std::vector<engine::Key>& pressed);

    bool paused() const { return paused_; }
    int speed() const { return kSpeeds[speedIndex_]; }

    int overlayOrder() const override { return 1'000'000; }
    void AppendOverlayDraws(engine::DrawList& list) override;

    // The playback speeds the viewer steps through. Units: times real speed.
    static constexpr int kSpeeds[] = {1, 4, 16};
    // Most recorded frames played between two drawn frames, so a fast replay stays responsive.
    static constexpr int kMaxFramesPerDraw = 32;

private:
    const SessionReplayer& replayer_;
    double budget_ = 0.0;
    bool paused_ = false;
    bool stepRequested_ = false;
    int speedIndex_ = 0;
};

}  // namespace Tumblekin
