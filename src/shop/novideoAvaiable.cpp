#include "shop/novideoAvaiable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Tumblekin {
namespace {

// A fade replaces the one running before it on the same graphic.
template <class Graphic>
void FadeGraphic(engine::TweenHandle& fade, const engine::Handle<Graphic>& graphic, float alpha, float seconds) {
    fade.Cancel();
    Graphic* target = graphic.Get();
    if (!target) return;
    fade = engine::Tween::Value(&target->gameObject(), target->color.a, alpha, seconds,
                                [graphic](float value) {
                                    if (Graphic* g = graphic.Get()) g->color.a = value;
                                })
               .SetIgnoreTimeScale();
}

}  // namespace

void novideoAvaiable::OnEnable() {
    // The quick dip toward 0.7 is replaced at once by the fade to nothing, as the notice has
    // always looked: both graphics simply fade out over 1.5 s.
    FadeTo(kFirstAlpha, kFirstFadeSeconds);
    FadeTo(0.0f, kFadeOutSeconds);
    engine::Destroy(&gameObject(), kLifeSeconds);
}

void novideoAvaiable::FadeTo(float alpha, float seconds) {
    FadeGraphic(descriptionFade_, Description, alpha, seconds);
    FadeGraphic(panelFade_, Panel, alpha, seconds);
}

}  // namespace Tumblekin
