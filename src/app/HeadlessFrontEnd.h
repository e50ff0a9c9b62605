#pragma once

#include <memory>

#include "app/FrontEnd.h"
#include "app/FrontEndDevices.h"

namespace Tumblekin {

// No window and no sound device: the null backends, input only from scripts and
// replays, and a virtual clock of 1/60 s per frame, so real-time timers run at
// simulation speed and a run plays out the same however fast the machine is.
class HeadlessFrontEnd : public FrontEnd {
public:
    // Real time one headless frame stands for. Units: real seconds.
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    HeadlessFrontEnd();
    ~HeadlessFrontEnd() override;

    bool Open(std::string& error) override;
    void Close() override;
    double NextFrameSeconds() override { return kFrameSeconds; }
    engine::InputSystem* Input() override { return devices_.input(); }

private:
    FrontEndDevices devices_;
};

}  // namespace Tumblekin
