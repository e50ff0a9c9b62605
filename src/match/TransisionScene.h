#pragma once

#include "engine/core/Component.h"
#include "match/FadeClock.h"

namespace Tumblekin {

// The black fade overlay: present when the scene starts, it fades the scene in; shown later, it
// fades the screen to black. It paints its image (or sprite) and runs on real time, so it also
// clears over an arena that waits frozen for the first touch.
class TransisionScene : public engine::Component {
public:
    const char* TypeName() const override { return "TransisionScene"; }

    // The overlay's opacity now: 0 clear, 1 black.
    float Transparent = 0.0f;
    float SpeedTrans = 0.0f;  // opacity change per step (a physics step's length of real time)
    bool Transition = false;  // fading to black

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // One opacity step, painted at once.
    void Step();

private:
    FadeClock clock_;
};

}  // namespace Tumblekin
