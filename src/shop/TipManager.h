#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The loading tip: one tip per start of its scene, the next one each time, round the list.
class TipManager : public engine::Component {
public:
    const char* TypeName() const override { return "TipManager"; }

    // The tips, one shown per start of the scene, in turn.
    std::vector<engine::Handle<engine::GameObject>> tips;

    void Start() override;

    int currentTipIndex() const { return currentTipIndex_; }

private:
    int currentTipIndex_ = 0;
};

}  // namespace Tumblekin
