#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "state/Constants.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace Tumblekin {

class Player;
class RightJoystick;
class ShopScreen;
class cameraDualJoystick;

// The match in progress as fighters and weapons see it. They only read it: the match folder owns
// the game manager's flags and the arena's fighter lists, and fighters and weapons tell it what
// happened through MatchEvents. Every read goes to the live manager and arena, so a value the
// match changed is seen at once. Without a game manager or an arena the answers are those of no
// match at all: not started, not over, in no mode, no fighters, no camera.
class MatchState {
public:
    // What the match folder published; "no match" until it does.
    static const MatchState& Current();
    // For the match folder only. Null goes back to "no match".
    static void Publish(const MatchState* state);

    // The game manager.
    virtual bool ManagerExists() const { return false; }
    virtual bool Started() const { return false; }  // the fighters have been released
    virtual bool Over() const { return false; }     // decided: no more defeats count
    // The mode of the current or last match; false for every mode while no manager exists.
    virtual bool InMode(Constants) const { return false; }
    virtual RightJoystick* AimStick() const { return nullptr; }
    // The screen-space interface that in-match markers hang below.
    virtual engine::Transform* Interface() const { return nullptr; }
    virtual ShopScreen* Shop() const { return nullptr; }

    // The arena of the main scene.
    virtual Player* HumanFighter() const { return nullptr; }
    // The human's opponents still in the arena's list, bosses included.
    virtual const std::vector<engine::Handle<Player>>& Opponents() const;
    // Opponents still fighting; 0 without an arena, so a defeat there decides the match.
    virtual int OpponentsLeft() const { return 0; }
    virtual cameraDualJoystick* Camera() const { return nullptr; }
    virtual engine::AudioSource* ArenaAudio() const { return nullptr; }

protected:
    MatchState() = default;
    ~MatchState() = default;
};

}  // namespace Tumblekin
