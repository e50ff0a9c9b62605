#pragma once

#include "engine/core/Component.h"
#include "services/AdKinds.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

// The banner strip (or the medium rectangle) of the simulated network at its position.
class SimulatedBannerView : public engine::Component {
public:
    static engine::GameObject* Create(bool mediumRectangle, BannerPosition position);
    const char* TypeName() const override { return "SimulatedBannerView"; }

private:
    void Build(bool mediumRectangle, BannerPosition position);
};

}  // namespace Tumblekin
