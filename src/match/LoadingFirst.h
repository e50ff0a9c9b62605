#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class UIText;
}

namespace Tumblekin {

class transitionInScene;

// The start-up loader: after a short pause it loads the main scene in the background and shows
// how far the load has come as a percentage.
class LoadingFirst : public engine::Component {
public:
    // Not a bar: the text that shows the load's progress as a percentage.
    engine::Handle<engine::UIText> loadingBar;
    // The scene loaded: the main scene.
    std::string scene = "Stickman";
    // Pause before the load begins. Units: game seconds.
    float delay = 3.0f;
    // The loader scene starts the load by itself; elsewhere a start-up step calls LoadingScene().
    bool loadOnStart = false;
    // When set, the loaded scene waits until this fade has covered the screen, so the loader
    // fades out before the main scene fades in.
    engine::Handle<transitionInScene> fadeOut;

    const char* TypeName() const override { return "LoadingFirst"; }
    void Start() override;

    void LoadingScene();

    // "42%" for a progress of 0.426.
    static std::string PercentText(float progress);

private:
    engine::Routine LoadWithProgress();
    void ShowProgress(float progress);
};

}  // namespace Tumblekin
