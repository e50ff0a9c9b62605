#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "fighters/Player.h"
#include "fighters/RightJoystickTouchContoller.h"
#include "weapons/Sword.h"
#include "state/Constants.h"
#include "state/CustomConstants.h"
#include "state/StoreKeys.h"

namespace Tumblekin {
namespace {

// The bot registers itself with the app: --autoplay works in every build that links it.
const bool kInstalled = [] {
    AutoplayDriver::Install([](const AutoplayDriver::Request& request) -> std::unique_ptr<AutoplayDriver> {
        return std::make_unique<AutoplayBot>(request, request.out ? *request.out : std::cout,
                                             request.err ? *request.err : std::cerr);
    });
    return true;
}();

// Dialogs a person answers without thinking: consent yes, rating later, the advert's close button.
const char* const kDialogAnswers[] = {"Consent", "Later", "Close", "Retry"};
constexpr int kFramesBetweenTaps = 20;

// What the store holds, or the game's start values before anything was saved.
int Coins() { return engine::Prefs::GetInt(StoreKeys::Cash, CustomConstants::cash); }
int Level() { return engine::Prefs::GetInt(StoreKeys::PlayerLevel, CustomConstants::playerLevel); }

// Read once: the environment does not change during a run.
const bool kTraceButtons = std::getenv("TUMBLEKIN_BOT_TRACE") != nullptr;

}  // namespace

AutoplayBot::AutoplayBot(Request request, std::ostream& out, std::ostream& err)
    : request_(std::move(request)), out_(out), err_(err) {}

AutoplayBot::~AutoplayBot() { engine::Runtime::Get().RemoveSystem(this); }

void AutoplayBot::Start() {
    engine::Runtime::Get().AddSystem(this);
    NoteProgress();
}

void AutoplayBot::NoteProgress() {
    progressGameTime_ = engine::Time::time();
    progressRealTime_ = engine::Time::unscaledTime();
}

// A paused game stops game time and a busy one may stop the virtual clock's meaning; either clock
// running past the limit means the run is stuck.
bool AutoplayBot::Stalled() const {
    return engine::Time::time() - progressGameTime_ > kStallSeconds ||
           engine::Time::unscaledTime() - progressRealTime_ > kStallSeconds;
}

void AutoplayBot::GiveUp() {
    ReleaseFinger();
    const char* awaited = phase_ == Phase::Menu     ? "the menu button of the mode"
                          : phase_ == Phase::Fighting ? "the end of the match"
                                                      : "the game to leave the result screen";
    err_ << "tumblekin: --autoplay " << request_.mode << ": gave up after " << kStallSeconds
         << " s waiting for " << awaited;
    if (phase_ == Phase::Menu) err_ << " \"" << ModeButtonName(request_.mode) << "\"";
    err_ << " (" << matchesDone_ << " of " << request_.matches << " matches played)" << std::endl;
    gaveUp_ = true;
}

std::string AutoplayBot::ModeButtonName(const std::string& mode) {
    if (mode == "TwoPlayerMode") return "PlayDuel";
    if (mode == "ThreePlayerMode") return "ThreePlayers";
    if (mode == "FourPlayerMode") return "FourPlayers";
    if (mode == "BossMode") return "Boss";
    if (mode == "SurvivalMode") return "Survival";
    return mode;  // SquidGame, Sprunki
}

std::string AutoplayBot::MatchLine(const std::string& mode, bool won, double gameSeconds, int cashBefore,
                                   int cashAfter, int levelBefore, int levelAfter) {
    std::ostringstream line;
    line.setf(std::ios::fixed);
    line.precision(2);
    line << "{\"mode\":\"" << mode << "\",\"outcome\":\"" << (won ? "win" : "loss") << "\",\"game_seconds\":"
         << gameSeconds << ",\"cash_before\":" << cashBefore << ",\"cash_after\":" << cashAfter
         << ",\"level_before\":" << levelBefore << ",\"level_after\":" << levelAfter << "}";
    return line.str();
}

// A tap where the button is drawn, as a finger would.
bool AutoplayBot::Tap(const std::string& buttonName) {
    engine::Button* button = screen_.VisibleButton(buttonName);
    if (!button) return false;
    auto* rect = button->GetComponent<engine::RectTransform>();
    if (!rect) return false;
    ReleaseFinger();
    const int finger = engine::ScriptedInput::Press(rect->GetScreenRect().Center());
    engine::ScriptedInput::Release(finger);
    tapCooldown_ = kFramesBetweenTaps;
    return true;
}

void AutoplayBot::EndFrame() {
    ++frames_;
    screen_.Refresh();
    if (kTraceButtons && frames_ % 120 == 0) TraceButtons();
    if (Finished()) return;
    if (Stalled()) {
        GiveUp();
        return;
    }
    if (tapCooldown_ > 0) {
        --tapCooldown_;
        return;
    }
    if (AnswerDialogs()) return;
    switch (phase_) {
        case Phase::Menu: PressMenuButton(); break;
        case Phase::Fighting: Fight(); break;
        case Phase::Result: WatchForResult(); break;
    }
}

void AutoplayBot::TraceButtons() const {
    std::cerr << "bot frame " << frames_ << " phase " << static_cast<int>(phase_) << " scene "
              << engine::Runtime::Get().ActiveSceneName() << " buttons:";
    for (engine::Button* b : screen_.VisibleButtons())
        std::cerr << " " << b->gameObject().name << (b->IsInteractable() ? "" : "(off)");
    std::cerr << "\n";
}

bool AutoplayBot::AnswerDialogs() {
    for (const char* answer : kDialogAnswers)
        if (Tap(answer)) return true;
    return false;
}

// A locked mode's button only shakes: waiting for it would wait for ever, so the run ends at once
// and says what the save lacks.
bool AutoplayBot::RefuseLockedMode() {
    const std::optional<Constants> mode = ConstantsFromString(request_.mode);
    if (!mode || *mode == Constants::TwoPlayerMode || *mode == Constants::MainMenu) return false;
    const int unlockLevel = CustomConstants::UnlockLevel[*mode];
    const int level = Level();
    if (level >= unlockLevel) return false;
    err_ << "tumblekin: --autoplay " << request_.mode << ": the mode is locked on this save: it unlocks at player level "
         << unlockLevel << " and the save is at level " << level << std::endl;
    gaveUp_ = true;
    return true;
}

void AutoplayBot::PressMenuButton() {
    cashBefore_ = Coins();
    levelBefore_ = Level();
    if (screen_.Visible(AutoplayBotScreen::Sight::MainMenu) && RefuseLockedMode()) return;
    // The game's own flow may go straight on to the next level without the menu.
    if (screen_.Visible(AutoplayBotScreen::Sight::MainMenu) ? !Tap(ModeButtonName(request_.mode)) : !screen_.AnyFighter())
        return;
    phase_ = Phase::Fighting;
    matchStart_ = -1.0;
    NoteProgress();
}

void AutoplayBot::Fight() {
    WatchForResult();
    if (phase_ != Phase::Fighting) return;
    auto* stick = screen_.Stick();
    engine::RectTransform* background = stick ? stick->rightJoystickBackgroundImage.Get() : nullptr;
    if (!background) return;
    if (matchStart_ < 0.0) matchStart_ = engine::Time::time();
    const engine::Rect screen = background->GetScreenRect();
    SteerStick(screen.Center(), screen.width * 0.25f);
}

// Aims from the human fighter at the nearest opponent, wobbling, and lets go every so often: a
// release with the finger up is what fires a special.
void AutoplayBot::SteerStick(engine::Vec2 centre, float radius) {
    if (releaseFrames_ > 0) {
        --releaseFrames_;
        ReleaseFinger();
        return;
    }
    Player* human = nullptr;
    std::vector<Player*> others;
    for (Player* fighter : screen_.Fighters()) {
        if (fighter->transform().root() && fighter->transform().root()->gameObject().CompareTag("Player1"))
            human = fighter;
        else
            others.push_back(fighter);
    }
    engine::Vec2 aim{1.0f, 0.0f};
    if (human && human->Torso2) {
        const engine::Vec2 from = human->Torso2->transform().position().xy();
        float best = 1e30f;
        for (Player* other : others) {
            if (!other->Torso2) continue;
            const engine::Vec2 offset = other->Torso2->transform().position().xy() - from;
            if (offset.SqrLength() < best) {
                best = offset.SqrLength();
                aim = offset.Normalized();
            }
        }
    }
    wobble_ += engine::Random::Of(engine::Random::Stream::Bot).Range(-0.25f, 0.25f);
    wobble_ = std::clamp(wobble_, -1.0f, 1.0f);
    aim = aim.Rotated(wobble_ * 35.0f + 25.0f * std::sin(static_cast<float>(frames_) * 0.15f));
    const engine::Vec2 point = centre + aim * (radius * 0.95f);
    if (finger_ < 0) {
        finger_ = engine::ScriptedInput::Press(centre);
        holdFrames_ = engine::Random::Of(engine::Random::Stream::Bot).Range(60, 240);
    }
    engine::ScriptedInput::Move(finger_, point);
    // A charge sword's release does nothing until its bar is full, so the bot holds on until then.
    if (--holdFrames_ <= 0 && ReleaseWorthwhile(human))
        releaseFrames_ = engine::Random::Of(engine::Random::Stream::Bot).Range(3, 12);
}

bool AutoplayBot::ReleaseWorthwhile(const Player* human) {
    const engine::Transform* root = human ? human->transform().root() : nullptr;
    const Sword* sword = root ? root->gameObject().GetComponentInChildren<Sword>() : nullptr;
    return !sword || sword->BarFull();
}

void AutoplayBot::ReleaseFinger() {
    if (finger_ < 0) return;
    engine::ScriptedInput::Release(finger_);
    finger_ = -1;
}

// The end of a match shows on the screen: "you win" or "you lose" at once, the panels later. A
// lost level is replayed without any panel, so the "you lose" image is the only sign of a loss.
void AutoplayBot::WatchForResult() {
    using Sight = AutoplayBotScreen::Sight;
    const bool won = screen_.Visible(Sight::YouWinImg) || screen_.Visible(Sight::Win);
    const bool lost = screen_.Visible(Sight::YouLoseImg) || screen_.Visible(Sight::Lose);
    const bool survival = screen_.Visible(Sight::Survival);
    if (phase_ == Phase::Fighting) {
        if (won) FinishMatch(true);
        else if (lost || survival) FinishMatch(false);
        return;
    }
    // Result shown: wait for the game's own flow to leave it (reload, next level or the menu).
    if (!won && !lost && !survival) phase_ = Phase::Menu;
    else if (survival) Tap("RetryButton");
}

void AutoplayBot::FinishMatch(bool won) {
    ReleaseFinger();
    const double seconds = matchStart_ < 0.0 ? 0.0 : engine::Time::time() - matchStart_;
    out_ << MatchLine(request_.mode, won, seconds, cashBefore_, Coins(), levelBefore_, Level()) << std::endl;
    ++matchesDone_;
    phase_ = Phase::Result;
    NoteProgress();
}

}  // namespace Tumblekin
