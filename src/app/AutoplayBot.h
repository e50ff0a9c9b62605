#pragma once

#include <iosfwd>
#include <string>

#include "app/AutoplayBotScreen.h"
#include "app/AutoplayDriver.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
}

namespace Tumblekin {

// The bot behind --autoplay: it plays through the screen like a person. It taps the mode's menu
// button, deals with whatever the game puts in front of it (the consent dialog, adverts, the
// rating prompt) by pressing their buttons, holds the aim stick towards the nearest opponent with
// some wobble and lets go now and then so specials fire. After every match it prints one JSON
// line with the outcome and the coins and level before and after, read from the saved game.
class AutoplayBot : public AutoplayDriver, public engine::EngineSystem {
public:
    AutoplayBot(Request request, std::ostream& out, std::ostream& err);
    ~AutoplayBot() override;

    void Start() override;
    bool Finished() const override { return gaveUp_ || matchesDone_ >= request_.matches; }
    int ExitCode() const override { return gaveUp_ ? 1 : 0; }

    // How long the bot waits, in game seconds or in real seconds, for the mode button or for the
    // end of a match before it gives up on the run.
    static constexpr float kStallSeconds = 600.0f;

    int Order() const override { return engine::SystemOrder::Drivers; }
    void EndFrame() override;

    // The menu button that starts a mode, by its `Constants` name.
    static std::string ModeButtonName(const std::string& mode);
    // One match's line.
    static std::string MatchLine(const std::string& mode, bool won, double gameSeconds, int cashBefore, int cashAfter,
                                 int levelBefore, int levelAfter);

private:
    enum class Phase { Menu, Fighting, Result };

    void NoteProgress();
    bool Stalled() const;
    void GiveUp();
    bool AnswerDialogs();
    bool RefuseLockedMode();
    void PressMenuButton();
    void Fight();
    void SteerStick(engine::Vec2 centre, float radius);
    void ReleaseFinger();
    void WatchForResult();
    void FinishMatch(bool won);
    bool Tap(const std::string& buttonName);
    void TraceButtons() const;

    Request request_;
    AutoplayBotScreen screen_;
    std::ostream& out_;
    std::ostream& err_;
    bool gaveUp_ = false;
    float progressGameTime_ = 0.0f;
    float progressRealTime_ = 0.0f;
    Phase phase_ = Phase::Menu;
    int matchesDone_ = 0;
    int finger_ = -1;
    int frames_ = 0;
    int tapCooldown_ = 0;
    int holdFrames_ = 0;
    int releaseFrames_ = 0;
    double matchStart_ = 0.0;
    int cashBefore_ = 0;
    int levelBefore_ = 0;
    float wobble_ = 0.0f;
};

}  // namespace Tumblekin
