#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The shop's face carousel: one random facial expression after another, `delay` real seconds
// each, so it keeps playing while the game is paused. It starts afresh every time it is enabled.
class CustomExpressionBuyMenu : public engine::Component {
public:
    const char* TypeName() const override { return "CustomExpressionBuyMenu"; }

    // The faces shown one at a time.
    std::vector<engine::Handle<engine::GameObject>> expressions;
    // How long each face stays. Units: real seconds.
    float delay = 3.0f;

    void OnEnable() override;

    engine::GameObject* activeExpression() const { return activeExpression_.Get(); }

private:
    engine::Routine Cycle();
    void ShowRandomExpression();

    engine::Handle<engine::GameObject> activeExpression_;
};

}  // namespace Tumblekin
