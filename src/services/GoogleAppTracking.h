#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "services/ConsentService.h"
#include "services/GameEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace Tumblekin {

// The start-up step before the loader: gathers advert consent (showing the consent dialog when
// it is needed), starts the app-open advert service, and then loads the next scene, once.
class GoogleAppTracking : public engine::Component {
public:
    // Show an app-open advert after the consent step.
    bool shouldShowAOAOnCMP = false;
    // Geography to pretend, for testing the consent form.
    DebugGeography debugGeography = DebugGeography::Disabled;
    // The scene that follows this one at start-up.
    std::string nextScene = "Loader";
    // When set, the start-up step that loads the next scene: activated instead of loading
    // `nextScene` here, so the scene's own loader carries the hand-over.
    engine::Handle<engine::GameObject> handOver;
    // Fired after consent when adverts may be requested.
    GameEvent<> OnConsentSucess;
    // Fired after consent when adverts may not be requested.
    GameEvent<> OnConsentFail;
    // Devices treated as test devices by the advert and consent services.
    std::vector<std::string> TEST_DEVICE_IDS;
    // The next scene has already been asked for.
    bool hasCalledSceneShift = false;
    // None: the advert service was never started in this run; false: starting; true: started.
    static inline std::optional<bool> _isInitialized;

    GoogleAppTracking();
    const char* TypeName() const override { return "GoogleAppTracking"; }
    void Start() override;

    void GatherConsent(std::function<void(std::optional<std::string>)> onComplete);
    bool CanRequestAds() const { return ConsentService::Get().CanRequestAds(); }

private:
    void OnConsentGathered(const std::optional<std::string>& error);
    void StartAdService();
    void GoToNextScene();
};

}  // namespace Tumblekin
