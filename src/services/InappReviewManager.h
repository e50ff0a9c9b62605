#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace Tumblekin {

// The store's in-app review flow. Its stand-in: while the player has not rated, the flow opens
// the in-game rating dialog; once the player chose to rate there, it opens the store page.
class InappReviewManager : public engine::Component {
public:
    // Wait before the review flow is asked for. Units: real seconds.
    static constexpr float kRequestDelaySeconds = 0.1f;

    // Setting: the game's store page.
    std::string storePageUrl = "https://play.google.com/store/apps/details?id=com.velmo.tumblekin";

    const char* TypeName() const override { return "InappReviewManager"; }

    // Waits 0.1 s of real time, requests the review flow and launches it when the request worked.
    void StartReviewFlow();

    // How the store page is opened (tests record instead of starting a browser).
    static inline std::function<bool(const std::string&)> openStorePage;
    // Whether the review request succeeds (tests: a store that refuses).
    static inline bool reviewRequestSucceeds = true;

private:
    engine::Routine ReviewFlow();
    void LaunchReviewFlow();
};

}  // namespace Tumblekin
