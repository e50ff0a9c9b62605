#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UIActions.h"

namespace Tumblekin {

// The completion event of a menu tween. Actions named in the scene stay for the
// life of the tween; listeners added by code are meant for one run and can be
// dropped together when that run is over.
class TweenEvent {
public:
    // Scene-bound actions (object, component type, method), run through the engine's UI action table.
    // Set in the scene: each names an object, a component type and a method.
    std::vector<engine::UIActionBinding> actions;

    void AddListener(std::function<void()> listener);
    void RemoveRuntimeListeners();
    int RuntimeListenerCount() const { return static_cast<int>(listeners_.size()); }

    // Runs every action and listener. A failing one is logged under `owner`
    // and the rest still run, so a broken menu callback cannot freeze a tween.
    void Invoke(const std::string& owner);

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace Tumblekin
