#pragma once

#include "presentation/BaseTween.h"

namespace Tumblekin {

// Fades an image, sprite, text or group. It follows game time, so fades of the
// arena freeze with the match when it is paused.
class TransitionAlpha : public BaseTween {
public:
    // Opacity at the start of a run, 0 to 1.
    float from = 1.0f;
    // Opacity at the end of a run, 0 to 1.
    float to = 0.0f;

    void OnEnable() override;
    const char* TypeName() const override { return "TransitionAlpha"; }

    void startAnim(bool forward, int trIndex) { Run(forward, trIndex); }
    void playForward() { startAnim(true, -1); }
    void playReverse() { startAnim(false, -1); }
    void resetAlphaToBegin();
    void resetAlphaToEnd();

private:
    void ShowAt(float t) override;
    void ShowEnd(bool atTo) override { Apply(atTo ? to : from); }
    bool ResetsWhenDisabled() const override { return true; }
    void Apply(float alpha);
};

}  // namespace Tumblekin
