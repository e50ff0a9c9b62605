#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Tumblekin {

class SimulatedAdNetwork;

// The full-screen advert of the simulated network: a dark cover over the paused game, a
// "Sponsored" card with a made-up product, the countdown and the close button. An
// interstitial offers its close button once the countdown ran out; a rewarded video offers
// it all along (closing early forfeits the reward).
class SimulatedAdOverlay : public engine::Component {
public:
    static engine::GameObject* Create(SimulatedAdNetwork& network, bool rewarded);

    const char* TypeName() const override { return "SimulatedAdOverlay"; }
    void Update() override;

    // The close button.
    void OnClose();

private:
    void Build();
    void Refresh();

    SimulatedAdNetwork* network_ = nullptr;
    bool rewarded_ = false;
    int shownSeconds_ = -1;
};

}  // namespace Tumblekin
