#pragma once

#include "engine/core/Handle.h"
#include "services/ServiceTimer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Tumblekin {

// Where the consent service pretends the player is, for testing the consent form.
enum class DebugGeography : int { Disabled = 0, EEA = 1, NotEEA = 2 };

// The advert consent service's stand-in. The player's decision is kept in the settings store
// ("AdConsentStatus"), so a later launch needs no form. The form is an in-game dialog.
class ConsentService {
public:
    enum class ConsentStatus : int { Unknown = 0, Required = 1, NotRequired = 2, Obtained = 3 };
    // Store key of the consent status.
    static constexpr const char* kStatusKey = "AdConsentStatus";
    // Store key of whether adverts may be personalised.
    static constexpr const char* kPersonalisedKey = "AdConsentPersonalised";

    struct RequestParameters {
        // The player is under the age of consent.
        bool tagForUnderAgeOfConsent = false;
        // Geography to pretend, for testing the consent form.
        DebugGeography debugGeography = DebugGeography::Disabled;
        // Devices treated as test devices.
        std::vector<std::string> testDeviceIds;
    };
    // An error text, or none.
    using Completion = std::function<void(std::optional<std::string>)>;

    static ConsentService& Get();

    void Update(const RequestParameters& parameters, Completion onUpdated);
    // Shows the form when the service requires one; completes when it is dismissed (or at once).
    void LoadAndShowConsentFormIfRequired(Completion onDismissed);
    bool CanRequestAds() const;
    // The player's answer on the form; true too when no form was needed or none was answered yet.
    static bool PersonalisedAdvertsAllowed();
    ConsentStatus Status() const;
    static const char* ToString(ConsentStatus status);

    // The form's buttons: consent to personalised adverts, or to non-personalised ones only.
    void Answer(bool personalised);
    bool IsFormShowing() const { return static_cast<bool>(formDone_); }

    // Tests: the update answers with this error instead.
    std::optional<std::string> failUpdateWith;
    // FOR TESTS: forgets the pending form and callbacks (the stored decision stays).
    void ResetForTests();

private:
    ConsentService() = default;
    Completion formDone_;
    engine::Handle<engine::GameObject> form_;
    ServiceTimer timer_;
    DebugGeography geography_ = DebugGeography::Disabled;
};

}  // namespace Tumblekin
