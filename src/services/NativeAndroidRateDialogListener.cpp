#include "services/NativeAndroidRateDialogListener.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/InappReviewManager.h"

#include <charconv>

namespace Tumblekin {
namespace {

engine::Handle<NativeAndroidRateDialogListener>& OpenDialog() {
    static engine::Handle<NativeAndroidRateDialogListener> dialog;
    return dialog;
}

}  // namespace

NativeAndroidRateDialogListener* NativeAndroidRateDialogListener::Current() {
    NativeAndroidRateDialogListener* dialog = OpenDialog().Get();
    return dialog && !dialog->gameObject().IsDestroying() ? dialog : nullptr;
}

bool NativeAndroidRateDialogListener::IsOpen() { return Current() != nullptr; }

NativeAndroidRateDialogListener* NativeAndroidRateDialogListener::Open() {
    if (auto* open = Current()) return open;
    engine::GameObject* object = engine::CreateGameObject("RateDialog");
    object->SetActive(false);
    auto* dialog = object->AddComponent<NativeAndroidRateDialogListener>();
    dialog->Build();
    OpenDialog() = dialog;
    object->SetActive(true);
    return dialog;
}

void NativeAndroidRateDialogListener::OnEnable() {
    engine::Time::SetTimeScale(0.0f);
    chosenIndex = -1;
    LightStars(-1);
    SetRateInteractable(false);
    if (auto* panel = finalPanel.Get()) panel->SetActive(false);
    titleText_ = std::string("Enjoying ") + kProductName;
    if (auto* titleObject = title.Get()) (void)titleObject;  // the text is set by the view
}

void NativeAndroidRateDialogListener::OnStarClicked(const std::string& starName) {
    int number = -1;
    auto [end, error] = std::from_chars(starName.data(), starName.data() + starName.size(), number);
    if (error != std::errc() || end != starName.data() + starName.size() || number < 0) {
        engine::Log::Error("Rating dialog: star \"" + starName + "\" is not named after its number");
        return;
    }
    chosenIndex = number;
    LightStars(number);
    SetRateInteractable(true);
    if (number >= kStoreRatingFrom) {
        if (auto* panel = finalPanel.Get()) panel->SetActive(true);
    }
}

void NativeAndroidRateDialogListener::OnRateClicked() {
    if (chosenIndex >= kStoreRatingFrom) {
        AdConstants::resumeFromAds = true;
        AdConstants::IsAdWasShowing = true;
        if (AdController* ads = AdController::instance.Get(); ads && ads->iapInstance) ads->iapInstance->StartReviewFlow();
        AdConstants::userHasRatedApp();
    }
    OnLaterClicked();
}

void NativeAndroidRateDialogListener::OnLaterClicked() {
    engine::Time::SetTimeScale(1.0f);
    engine::Runtime::Get().Destroy(&gameObject());
}

void NativeAndroidRateDialogListener::LightStars(int upTo) {
    (void)upTo;
}

void NativeAndroidRateDialogListener::SetRateInteractable(bool interactable) { rateInteractable_ = interactable; }

void NativeAndroidRateDialogListener::Build() {}

}  // namespace Tumblekin
