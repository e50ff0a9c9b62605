#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The end of a drawn-out fight: once a versus or boss match has run `startSeconds` of game time,
// a banner goes up and every fighter's health drains by `drainPerSecond`, so the healthier side
// wins and no match outlasts three minutes however it is played. Survival runs are endless by
// design and are left alone.
class SuddenDeath : public engine::Component {
public:
    const char* TypeName() const override { return "SuddenDeath"; }

    // Match time after which sudden death begins. Units: game seconds.
    float startSeconds = 120.0f;
    // Health every fighter loses once it runs. Units: health-bar fraction per game second.
    float drainPerSecond = 1.0f / 55.0f;
    // The banner shown while sudden death runs.
    engine::Handle<engine::GameObject> banner;
    float elapsed = 0.0f;  // game seconds of the current match

    void FixedUpdate() override;

    bool Running() const { return elapsed >= startSeconds; }

private:
    void Reset();
    static void Drain(float damage);
};

}  // namespace Tumblekin
