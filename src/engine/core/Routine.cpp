/*
 * Connects coroutines to the runtime's clock. Each awaiter writes what it waits for into the
 * promise and suspends; Runtime::ResumeRoutines later reads that record and calls Resume when it
 * is satisfied. An exception that escapes the coroutine is logged and ends that routine only.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an error");
    }
}

bool Routine::Resume() {
    if (Done()) return false;
    // Clears the previous wait before the body runs on, so a stale condition cannot survive into
    // the next suspension.
    handle_.promise().wait = {};
    handle_.resume();
    return !handle_.done();
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
    auto& wait = handle.promise().wait;
    wait.kind = RoutineWait::Kind::GameSeconds;
    const auto& clock = Runtime::Get().clock();
    // Inside a fixed step the delay is counted from the fixed clock, otherwise from the frame's
    // game time.
    wait.until = (clock.inFixedStep ? clock.fixedTime : clock.time) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const {
    auto& wait = handle.promise().wait;
    wait.kind = RoutineWait::Kind::RealSeconds;
    wait.until = Runtime::Get().clock().unscaledTime + seconds;
}

void WaitFrames::await_suspend(Routine::Handle handle) const {
    auto& wait = handle.promise().wait;
    wait.kind = RoutineWait::Kind::Frames;
    // Stores a frame number, not a countdown: waiting 2 frames during frame 10 is due at frame 12.
    // Values below 1 count as 1.
    wait.frames = Runtime::Get().clock().frameCount + (frames < 1 ? 1 : frames);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle handle) const {
    handle.promise().wait.kind = RoutineWait::Kind::FixedStep;
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
    auto& wait = handle.promise().wait;
    wait.kind = RoutineWait::Kind::Condition;
    wait.condition = condition;
}

}  // namespace engine
