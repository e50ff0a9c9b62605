#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Feeds the frame's touches (Input::touches(): fingers and the left mouse
// button, each with its own id) to the EventSystem right after the input
// system has built them, so UI handlers run before any Update. Add it in
// windowed and headless runs alike.
class UISystem : public EngineSystem {
public:
    UISystem();
    ~UISystem() override;
    int Order() const override { return SystemOrder::Interface; }
    void BeginFrame() override;
    void BeforeSceneUnload() override;
};

}  // namespace engine
