/*
 * Turns real time into a number of recorded frames to play, and draws the status strip. HandleKeys
 * changes the pause, step and speed state that FramesToRun reads; the caller plays the frames, and
 * the replayer is only read here. Time too short for a whole frame is carried over to the next
 * call.
 */
#include "app/ReplayViewer.h"

#include <algorithm>
#include <string>

#include "app/SessionReplayer.h"
#include "engine/render/DrawList.h"

namespace Tumblekin {

ReplayViewer::ReplayViewer(const SessionReplayer& replayer) : replayer_(replayer) {}

// At 1x with 0.02 s frames, 0.05 s of real time gives two frames and leaves 0.01 s in the budget.
// The whole batch is costed at the length of the frame due next.
int ReplayViewer::FramesToRun(double realSeconds) {
    if (paused_) {
        // Dropping the budget keeps time from before the pause out of the playback after it.
        budget_ = 0.0;
        const bool step = stepRequested_;
        stepRequested_ = false;
        return step ? 1 : 0;
    }
    // A long stall (a dragged window) is not made up for in a burst.
    budget_ += std::min(realSeconds, 0.25) * speed();
    // The floor keeps a recorded length of zero from costing nothing, which would fill every batch
    // to the cap.
    const double next = std::max(replayer_.NextFrameSeconds(), 1e-4);
    int frames = 0;
    double left = budget_;
    while (left >= next && frames < kMaxFramesPerDraw) {
        left -= next;
        ++frames;
    }
    // At the cap the remaining budget is dropped, so a backlog cannot build up from call to call.
    budget_ = frames == kMaxFramesPerDraw ? 0.0 : left;
    return frames;
}

void ReplayViewer::HandleKeys(const std::vector<engine::Key>& pressed) {
    for (engine::Key key : pressed) {
        if (key == engine::Key::Space) paused_ = !paused_;
        if (key == engine::Key::N && paused_) stepRequested_ = true;
        if (key == engine::Key::F) speedIndex_ = (speedIndex_ + 1) % static_cast<int>(std::size(kSpeeds));
    }
}

void ReplayViewer::AppendOverlayDraws(engine::DrawList& list) {
    const engine::Vec2 screen = list.screenSize;
    constexpr float kStripHeight = 34.0f;
    const engine::Vec2 centre{screen.x * 0.5f, screen.y - kStripHeight * 0.5f};

    engine::DrawItem& strip = list.Add();
    strip.kind = engine::DrawKind::Shape;
    strip.shape = engine::SpriteShape::Box;
    strip.transform = engine::Affine2::Translation(centre);
    strip.size = {screen.x, kStripHeight};
    strip.color = {0.05f, 0.05f, 0.08f, 0.78f};

    const std::string state = paused_ ? "PAUSED" : "PLAYING " + std::to_string(speed()) + "x";
    const std::string text = "REPLAY  " + state + "   frame " + std::to_string(replayer_.frame()) + " / " +
                             std::to_string(replayer_.totalFrames()) +
                             "     [Space] pause   [N] step one frame   [F] fast-forward 1x/4x/16x";
    engine::DrawItem& label = list.Add();
    label.kind = engine::DrawKind::Text;
    label.transform = engine::Affine2::Translation(centre);
    label.size = {screen.x - 24.0f, kStripHeight};
    label.color = {1.0f, 0.92f, 0.55f, 1.0f};
    label.fontSize = 18.0f;
    label.bold = true;
    label.alignment = engine::TextAlignment::MiddleLeft;
    label.textOffset = list.AddText(text);
    label.textLength = static_cast<std::uint32_t>(text.size());
}

}  // namespace Tumblekin
