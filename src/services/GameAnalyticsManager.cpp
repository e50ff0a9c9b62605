/*
 * Turns game milestones into analytics events. Level starts, wins, losses and skips go to the
 * primary service and, if its wrapper exists, to the second one; unlocks and the completed game go
 * to the primary service alone. Level numbers are read from the mode's counter at the moment of
 * the call, so callers must report an event while the counter still has the value expected here.
 */
#include "services/GameAnalyticsManager.h"

#include "services/AnalyticsSinks.h"
#include "services/ByteBrewAnalyticsManager.h"
#include "state/CustomConstants.h"

#include <cstdio>

namespace Tumblekin {
namespace {

using LevelState = ByteBrewAnalyticsManager::LevelState;

// The number is sent as text, not as an integer parameter.
void SendUnlock(const char* eventName, int number) {
    AnalyticsSinks::Send(AnalyticsSinks::kPrimary, eventName, {{"Unlocked", std::to_string(number)}});
}

// Does nothing when no wrapper exists; the primary event has already been sent by then.
void SecondServiceLevel(LevelState state, int level, Constants mode) {
    if (ByteBrewAnalyticsManager* second = ByteBrewAnalyticsManager::instance.Get())
        second->LevelEvent(state, level, mode);
}

}  // namespace

// Pads to at least three digits and keeps the sign in front: 7 gives "007", -4 gives "-004" and
// 1234 stays "1234".
std::string GameAnalyticsManager::ThreeDigits(int level) {
    char text[16];
    std::snprintf(text, sizeof text, level < 0 ? "-%03d" : "%03d", level < 0 ? -level : level);
    return text;
}

void GameAnalyticsManager::LevelsAnalytics(LevelStates state, Constants mode) {
    if (CustomConstants::isTestingInProgress || mode == Constants::MainMenu) return;
    int counter = CustomConstants::LevelCounterOf(mode);
    std::string modeName(ToString(mode));
    switch (state) {
        case LevelStates::started:
            AnalyticsSinks::Send(AnalyticsSinks::kPrimary, modeName, {{"start_level", ThreeDigits(counter)}});
            SecondServiceLevel(LevelState::Started, counter, mode);
            break;
        case LevelStates::win:
            // A win reports the level below the counter: at counter 8 it sends "007" and level 7,
            // while a start or loss at 8 sends "008" and level 8.
            AnalyticsSinks::Send(AnalyticsSinks::kPrimary, modeName, {{"win_level", ThreeDigits(counter - 1)}});
            SecondServiceLevel(LevelState::Completed, counter - 1, mode);
            break;
        case LevelStates::lost:
            AnalyticsSinks::Send(AnalyticsSinks::kPrimary, modeName, {{"lose_level", ThreeDigits(counter)}});
            SecondServiceLevel(LevelState::Failed, counter, mode);
            break;
    }
}

void GameAnalyticsManager::LevelSkipOnReward(Constants mode) {
    if (CustomConstants::isTestingInProgress) return;
    // Skips are reported for these three modes only; other modes send nothing to either service.
    if (mode != Constants::TwoPlayerMode && mode != Constants::ThreePlayerMode && mode != Constants::FourPlayerMode)
        return;
    int counter = CustomConstants::LevelCounterOf(mode);
    // As with a win, the skipped level is one below the counter, but here it goes as an integer
    // without padding: counter 8 sends 7.
    AnalyticsSinks::Send(AnalyticsSinks::kPrimary, "LevelSkipOnReward",
                         {{"LevelSkip", static_cast<int64_t>(counter - 1)}});
    SecondServiceLevel(LevelState::Skipped, counter - 1, mode);
}

void GameAnalyticsManager::WeaponUnlocked(int number) { SendUnlock("Weapon", number); }
void GameAnalyticsManager::SkinUnlocked(int number) { SendUnlock("Skins", number); }
void GameAnalyticsManager::ColorUnlocked(int number) { SendUnlock("Colors", number); }
void GameAnalyticsManager::PlayerUnlocked(int number) { SendUnlock("Players", number); }
void GameAnalyticsManager::GameCompleted() { AnalyticsSinks::Send(AnalyticsSinks::kPrimary, "GameCompleted"); }

}  // namespace Tumblekin
