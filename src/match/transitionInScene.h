#pragma once

#include "engine/core/Component.h"
#include "match/FadeClock.h"
#include "state/Tuned.h"

namespace Tumblekin {

// A flash overlay: shown, it rises to about 0.9 opacity and falls back; a one-time fade rises to
// full opacity and stays there. Only the alpha of its image (or sprite) changes, so it flashes in
// its own colour. Like the black fade it runs on real time.
class transitionInScene : public engine::Component {
public:
    const char* TypeName() const override { return "transitionInScene"; }

    // The flash's opacity now, 0 to 1.
    float Transparent = 0.0f;
    float SpeedTrans = 0.0f;  // opacity change per step (a physics step's length of real time)
    bool Transition = false;  // rising
    // A one-time fade: rise to full opacity and stay.
    bool OneTime = false;

    // Opacity a flash turns back at.
    static inline const Tuned<float> kFlashPeak{"match", "transitionInScene", "flashPeak", 0.9f};

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // One opacity step, painted at once.
    void Step();
    bool FullyCovered() const { return Transparent >= 1.0f; }

private:
    FadeClock clock_;
};

}  // namespace Tumblekin
