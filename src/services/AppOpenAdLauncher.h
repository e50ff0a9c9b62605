#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Kept across scene loads: loads the first app-open advert once the second advert service is
// up, and offers one whenever the player comes back to the app.
class AppOpenAdLauncher : public engine::Component {
public:
    const char* TypeName() const override { return "AppOpenAdLauncher"; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The app went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);

private:
    int pauseSubscription_ = 0;
};

}  // namespace Tumblekin
