#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Tween.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace Tumblekin {

// A short notice ("no video available", "not enough coins") that fades out on real time, so it
// also fades while a match is paused, and removes itself after 1.7 s of game time.
class novideoAvaiable : public engine::Component {
public:
    // Opacity the notice starts its fade from.
    static constexpr float kFirstAlpha = 0.7f;
    // First, short fade. Units: real seconds.
    static constexpr float kFirstFadeSeconds = 0.2f;
    // The fade out. Units: real seconds.
    static constexpr float kFadeOutSeconds = 1.5f;
    // When the notice removes itself. Units: game seconds.
    static constexpr float kLifeSeconds = 1.7f;

    const char* TypeName() const override { return "novideoAvaiable"; }

    // The notice's background.
    engine::Handle<engine::UIImage> Panel;
    // The notice's text.
    engine::Handle<engine::UIText> Description;

    void OnEnable() override;

private:
    void FadeTo(float alpha, float seconds);

    engine::TweenHandle panelFade_;
    engine::TweenHandle descriptionFade_;
};

}  // namespace Tumblekin
