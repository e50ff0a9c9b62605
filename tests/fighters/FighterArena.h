#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

class Player;
class RightJoystick;
class CustomGameManager;
class GameBegin;

// A headless flat arena for fighter tests: a fresh world with physics, the TestArena scene, a game
// manager with an aim stick, and an arena registry; fighters are copied in from the real templates.
class FighterArena {
public:
    explicit FighterArena(unsigned seed = 1);
    ~FighterArena();

    // Copies a fighter template ("Stickman") with its feet on the ground at x.
    Player* Spawn(const std::string& templateName, float x);
    // Spawns the human fighter and registers it with the arena.
    Player* SpawnHuman(const std::string& templateName, float x);
    // Spawns an opponent and registers it with the arena.
    Player* SpawnOpponent(const std::string& templateName, float x);
    void StartMatch();
    void Aim(engine::Vec2 stick);
    // Runs game seconds in frames of 1/60 s (fixed steps, timers and routines all run).
    void Run(double seconds);
    void Steps(int steps);

    CustomGameManager& manager() const { return *manager_; }
    GameBegin& arena() const { return *arena_; }
    RightJoystick& stick() const { return *stick_; }

private:
    CustomGameManager* manager_ = nullptr;
    GameBegin* arena_ = nullptr;
    RightJoystick* stick_ = nullptr;
};

}  // namespace Tumblekin
