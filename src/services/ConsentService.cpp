/*
 * Decides whether the player must be asked about adverts and remembers the answer in the settings
 * store. Update comes first: it turns an unknown status into Required or NotRequired.
 * LoadAndShowConsentFormIfRequired then opens the dialog for Required and keeps the caller's
 * callback until Answer stores the choice, removes the form and calls it. That kept callback also
 * serves as the sign that a form is open.
 */
#include "services/ConsentService.h"

#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "services/ConsentDialog.h"

namespace Tumblekin {
namespace {

constexpr double kAnswerSeconds = 0.05;  // the service answers a moment later, like a network call

}  // namespace

ConsentService& ConsentService::Get() {
    static ConsentService service;
    return service;
}

const char* ConsentService::ToString(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

ConsentService::ConsentStatus ConsentService::Status() const {
    int stored = engine::Prefs::GetInt(kStatusKey, static_cast<int>(ConsentStatus::Unknown));
    // A stored number outside 0 to 3 is treated as Unknown, so the next Update decides afresh
    // instead of casting it to a status that does not exist.
    if (stored < 0 || stored > static_cast<int>(ConsentStatus::Obtained)) return ConsentStatus::Unknown;
    return static_cast<ConsentStatus>(stored);
}

bool ConsentService::CanRequestAds() const {
    ConsentStatus status = Status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

bool ConsentService::PersonalisedAdvertsAllowed() { return engine::Prefs::GetInt(kPersonalisedKey, 1) != 0; }

void ConsentService::Update(const RequestParameters& parameters, Completion onUpdated) {
    geography_ = parameters.debugGeography;
    timer_.After(kAnswerSeconds, [this, onUpdated = std::move(onUpdated)] {
        // An error leaves the stored status untouched.
        if (failUpdateWith) {
            onUpdated(failUpdateWith);
            return;
        }
        // Only an unknown status is decided here. An earlier answer, or an earlier Required or
        // NotRequired, stays even if the geography has changed since.
        ConsentStatus status = Status();
        if (status == ConsentStatus::Unknown) {
            // Outside the consent regions no form is needed; everywhere else (and by default) one is.
            bool required = geography_ != DebugGeography::NotEEA;
            engine::Prefs::SetInt(kStatusKey,
                                  static_cast<int>(required ? ConsentStatus::Required : ConsentStatus::NotRequired));
        }
        onUpdated(std::nullopt);
    });
}

void ConsentService::LoadAndShowConsentFormIfRequired(Completion onDismissed) {
    if (Status() != ConsentStatus::Required) {
        onDismissed(std::nullopt);
        return;
    }
    formDone_ = std::move(onDismissed);
    form_ = ConsentDialog::Create();
}

void ConsentService::Answer(bool personalised) {
    // Without a waiting callback no form is open, so a second press of a button changes nothing.
    if (!formDone_) return;
    engine::Prefs::SetInt(kStatusKey, static_cast<int>(ConsentStatus::Obtained));
    engine::Prefs::SetInt(kPersonalisedKey, personalised ? 1 : 0);
    engine::Prefs::Save();
    if (auto* form = form_.Get()) engine::Runtime::Get().Destroy(form);
    form_.Reset();
    // The callback is moved out and the member emptied before the call, so IsFormShowing is
    // already false inside it and the callback may open a form again without having its new
    // callback wiped. The explicit nullptr is needed because a moved-from std::function is not
    // guaranteed to be empty.
    Completion done = std::move(formDone_);
    formDone_ = nullptr;
    done(std::nullopt);
}

void ConsentService::ResetForTests() {
    // A pending Update is dropped without calling its callback.
    timer_.CancelAll();
    formDone_ = nullptr;
    form_.Reset();
    failUpdateWith.reset();
    geography_ = DebugGeography::Disabled;
}

}  // namespace Tumblekin
