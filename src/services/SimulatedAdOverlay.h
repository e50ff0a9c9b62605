#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace Tumblekin {


// The full-screen advert of the simulated network: a dark cover over the paused game, a
// "Sponsored" card with a made-up product, the countdown and the close button. An
// interstitial offers its close button once the countdown ran out; a rewarded video offers
// it all along (closing early forfeits the reward).
class SimulatedAdOverlay : public engine::Component {
public:
    enum class Kind { Interstitial, Rewarded, AppOpen };
    // What the overlay shows and what its close button does; the advert service owns the timing.
    struct Source {
        std::function<double()> secondsLeft;
        std::function<bool()> finished;
        std::function<void()> close;
        bool personalised = true;  // false: the player declined consent, the advert says so
    };
    static engine::GameObject* Create(Kind kind, Source source);

    const char* TypeName() const override { return "SimulatedAdOverlay"; }
    void Update() override;

    // The close button.
    void OnClose();

private:
    void Build();
    void Refresh();

    Kind kind_ = Kind::Interstitial;
    Source source_;
    int shownSeconds_ = -1;
    engine::Handle<engine::UIText> countdown_;
    engine::Handle<engine::GameObject> closeButton_;
};

}  // namespace Tumblekin
