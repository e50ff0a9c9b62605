#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Tumblekin {

// A start-up step that simply moves on to the next scene after a pause, loading it in the
// background.
class LoadSceneManager : public engine::Component {
public:
    // Pause before the next scene loads. Units: game seconds.
    float delay = 3.0f;
    // The scene loaded next.
    std::string sceneName = "MainMenu";

    const char* TypeName() const override { return "LoadSceneManager"; }
    void Start() override;

private:
    engine::Routine LoadAfterDelay();
};

}  // namespace Tumblekin
