#pragma once

#include "state/Constants.h"

#include <string>

namespace Tumblekin {

// Level and unlock events of the primary analytics service (the level events also go to the
// second service as "LEVEL_ANALYSIS").
class GameAnalyticsManager {
public:
    enum class LevelStates : int { started = 0, win = 1, lost = 2 };

    GameAnalyticsManager() = delete;

    // `mode` is the game manager's currentGameMode. Nothing is sent while the developer test
    // menu is open, nor for the main menu.
    static void LevelsAnalytics(LevelStates state, Constants mode);
    // A level skipped after a rewarded advert; only the two-, three- and four-fighter modes report it.
    static void LevelSkipOnReward(Constants mode);
    static void WeaponUnlocked(int number);
    static void SkinUnlocked(int number);
    static void ColorUnlocked(int number);
    static void PlayerUnlocked(int number);
    static void GameCompleted();

    // A level number as at least three digits: 6 -> "006", 1234 -> "1234".
    static std::string ThreeDigits(int level);
};

}  // namespace Tumblekin
