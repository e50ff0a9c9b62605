#pragma once

#include "engine/core/GenericSingletonClass.h"
#include "engine/core/Handle.h"
#include "state/Constants.h"

namespace Tumblekin {

class RightJoystick;

// SEAM (fighters helper): the smallest game manager the fighters need. The match helper owns this
// file and completes it (menus, payout, scene reloads); the members below are the ones the
// fighters, sticks, camera and health bars use, with the meaning the match flow gives them.
class CustomGameManager : public engine::GenericSingletonClass<CustomGameManager> {
public:
    static constexpr const char* kSingletonName = "CustomGameManager";
    const char* TypeName() const override { return "CustomGameManager"; }

    bool gameStarted = false;  // the fighters have been released and the match runs
    bool isGameOver = false;   // the current match has ended
    Constants currentGameMode = Constants::MainMenu;
    engine::Handle<RightJoystick> rightJoystick;  // the aim stick

    // The health bar reports a decided match; isWin is true when the player won.
    void OnGameOver(bool isWin);
    // The aim stick's first press of a level.
    void StartGamePlay();
};

}  // namespace Tumblekin
