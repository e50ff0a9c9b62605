#include "services/SimulatedAdOverlay.h"

#include "engine/core/Runtime.h"
#include "services/SimulatedAdNetwork.h"

#include <cmath>

namespace Tumblekin {

engine::GameObject* SimulatedAdOverlay::Create(SimulatedAdNetwork& network, bool rewarded) {
    engine::GameObject* object = engine::CreateGameObject(rewarded ? "SimulatedRewardedAdvert" : "SimulatedInterstitial");
    engine::DontDestroyOnLoad(object);
    auto* overlay = object->AddComponent<SimulatedAdOverlay>();
    overlay->network_ = &network;
    overlay->rewarded_ = rewarded;
    overlay->Build();
    return object;
}

void SimulatedAdOverlay::Update() { Refresh(); }

void SimulatedAdOverlay::OnClose() {
    if (network_) network_->CloseAdvert();
}

void SimulatedAdOverlay::Build() {}

void SimulatedAdOverlay::Refresh() {
    if (!network_) return;
    int seconds = static_cast<int>(std::ceil(network_->SecondsLeft()));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
}

}  // namespace Tumblekin
