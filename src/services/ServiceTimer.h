#pragma once

#include <functional>
#include <memory>

namespace Tumblekin {

// Real-time callbacks for the stand-in services, which are plain objects rather than scene
// components: a callback never runs once its owner is gone or has cancelled everything.
class ServiceTimer {
public:
    ServiceTimer() : alive_(std::make_shared<bool>(true)) {}
    ~ServiceTimer() { *alive_ = false; }
    ServiceTimer(const ServiceTimer&) = delete;
    ServiceTimer& operator=(const ServiceTimer&) = delete;

    // Runs `action` after `seconds` of real time (it keeps running while the game is paused).
    void After(double seconds, std::function<void()> action);
    // Forgets every pending callback.
    void CancelAll();

private:
    std::shared_ptr<bool> alive_;
};

}  // namespace Tumblekin
