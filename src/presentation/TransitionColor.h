#pragma once

#include "engine/core/Math.h"
#include "presentation/BaseTween.h"

namespace Tumblekin {

// Shifts the whole colour of an image, sprite or text on game time.
class TransitionColor : public BaseTween {
public:
    // Colour at the start of a run.
    engine::Color from = engine::Color::White();
    // Colour at the end of a run.
    engine::Color to = engine::Color::White();

    void Start() override;
    const char* TypeName() const override { return "TransitionColor"; }

    void start(bool forward, int trIndex) { Run(forward, trIndex); }
    void resetColorToBegining();
    void resetColorToEnd();

private:
    void ShowAt(float t) override;
    void ShowEnd(bool atTo) override { Apply(atTo ? to : from); }
    void Apply(engine::Color colour);
};

}  // namespace Tumblekin
