#pragma once

#include "engine/core/Component.h"
#include "state/Tuned.h"

namespace Tumblekin {

// A flash overlay: shown, it rises to about 0.9 opacity and falls back; a one-time fade rises to
// full opacity and stays there. Only the sprite's alpha changes, so it flashes in its own colour.
class transitionInScene : public engine::Component {
public:
    const char* TypeName() const override { return "transitionInScene"; }

    float Transparent = 0.0f;
    float SpeedTrans = 0.0f;  // opacity change per physics step
    bool Transition = false;  // rising
    bool OneTime = false;

    static inline const Tuned<float> kFlashPeak{"match", "transitionInScene", "flashPeak", 0.9f};

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
