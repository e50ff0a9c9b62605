#pragma once

namespace engine {

// Where each system runs inside a phase, lowest first, in one table so that no two systems share
// a place by accident (systems on the same place run in the order they were added).
namespace SystemOrder {
inline constexpr int Input = -1000;        // this frame's device events, before anything acts on them
inline constexpr int Interface = -900;     // pointer events for the interface, once input is read
inline constexpr int Downloads = -890;     // finished downloads report after the interface's events
inline constexpr int Physics = 0;
inline constexpr int InputRecording = 99;  // records or replays a session's input (one or the other)
inline constexpr int Render = 100;
inline constexpr int Audio = 900;
inline constexpr int Drivers = 1000;      // whatever plays the game from outside (a bot, a bout runner)
inline constexpr int StoreFlush = 10000;  // writes the saved game once everything else is done
}  // namespace SystemOrder

// A piece of the engine that the frame loop drives (physics, input, rendering,
// audio, storage). The order of systems inside one phase is their Order(),
// lowest first; the phases themselves are fixed:
//   BeginFrame (input events) -> fixed steps [FixedUpdate hooks, then PhysicsStep]
//   -> Update hooks -> timers and routines -> LateUpdate hooks -> Render -> EndFrame
//   (deferred destroys and scene loads happen just before EndFrame).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int Order() const { return 0; }
    virtual void BeginFrame() {}
    virtual void PhysicsStep(float /*stepSeconds*/) {}
    virtual void Render() {}
    virtual void EndFrame() {}
    // The scene is about to be torn down for a load (objects still alive).
    virtual void BeforeSceneUnload() {}
};

}  // namespace engine
