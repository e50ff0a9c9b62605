#pragma once

namespace engine {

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
