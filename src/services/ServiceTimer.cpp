/*
 * Delays callbacks with engine timers, each holding a weak reference to a shared flag that is
 * checked when the timer fires.
 */
#include "services/ServiceTimer.h"

#include "engine/core/Runtime.h"

namespace Tumblekin {

void ServiceTimer::After(double seconds, std::function<void()> action) {
    std::weak_ptr<bool> alive = alive_;
    engine::Runtime::Get().AddTimer(
        nullptr,
        [alive, action = std::move(action)] {
            auto token = alive.lock();
            if (token && *token) action();
        },
        seconds, 0.0, true);
}

void ServiceTimer::CancelAll() {
    *alive_ = false;
    // Callbacks added from now on watch a new flag; those already pending still refer to the old
    // one and do nothing.
    alive_ = std::make_shared<bool>(true);
}

}  // namespace Tumblekin
