/*
 * Builds the rating dialog in code and carries the player's choice from a star to the review flow.
 * Open creates the object inactive, fills it and then activates it, so that OnEnable finds the
 * stars and buttons it has to reset. A star click stores chosenIndex and unlocks the rate button,
 * and OnRateClicked later reads that index. Both buttons end in OnLaterClicked, which sets the
 * game speed to 1 and destroys the dialog.
 */
#include "services/NativeAndroidRateDialogListener.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/InappReviewManager.h"
#include "engine/ui/UIImage.h"
#include "services/ServiceUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"

#include <charconv>

namespace Tumblekin {
namespace {

// One handle for the whole process, created on first use; Open writes it and Current reads it.
engine::Handle<NativeAndroidRateDialogListener>& OpenDialog() {
    static engine::Handle<NativeAndroidRateDialogListener> dialog;
    return dialog;
}

}  // namespace

NativeAndroidRateDialogListener* NativeAndroidRateDialogListener::Current() {
    NativeAndroidRateDialogListener* dialog = OpenDialog().Get();
    // A dialog that is being destroyed counts as closed even if its handle still resolves, so Open
    // can build a new one straight after the old one was dismissed.
    return dialog && !dialog->gameObject().IsDestroying() ? dialog : nullptr;
}

bool NativeAndroidRateDialogListener::IsOpen() { return Current() != nullptr; }

NativeAndroidRateDialogListener* NativeAndroidRateDialogListener::Open() {
    if (auto* open = Current()) return open;
    engine::GameObject* object = ServiceUi::CanvasRoot("RateDialog", ServiceUi::kDialogOrder);
    // Must come before AddComponent and Build: OnEnable resets stars, title and rate button, which
    // do not exist until Build has run.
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
    if (auto* titleObject = title.Get())
        if (auto* text = titleObject->GetComponent<engine::UIText>()) text->SetText(titleText_);
}

void NativeAndroidRateDialogListener::OnStarClicked(const std::string& starName) {
    int number = -1;
    auto [end, error] = std::from_chars(starName.data(), starName.data() + starName.size(), number);
    // The whole name has to be a number from 0 up. "3" passes; "3a" stops before the end, an empty
    // name gives a parse error, and "-1" parses but is negative. A rejected name leaves the
    // earlier choice as it was.
    if (error != std::errc() || end != starName.data() + starName.size() || number < 0) {
        engine::Log::Error("Rating dialog: star \"" + starName + "\" is not named after its number");
        return;
    }
    chosenIndex = number;
    LightStars(number);
    SetRateInteractable(true);
    // Indices start at 0, so the limit of 3 means the fourth star: a click on "2" only enables the
    // rate button, while "3" also shows the thank-you panel.
    if (number >= kStoreRatingFrom) {
        if (auto* panel = finalPanel.Get()) panel->SetActive(true);
    }
}

void NativeAndroidRateDialogListener::OnRateClicked() {
    if (chosenIndex >= kStoreRatingFrom) {
        AdConstants::resumeFromAds = true;
        AdConstants::IsAdWasShowing = true;
        // This only starts a coroutine on the review manager, which waits 0.1 s of real time
        // before it looks at the rating state. The userHasRatedApp call below therefore runs
        // first, and the flow does not depend on this dialog, which is destroyed right after.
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
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::GameObject* star = stars[i].Get();
        if (!star) continue;
        // The cast matters: compared as unsigned, an upTo of -1 would become a huge value and
        // light every star. As int, -1 lights none and 2 lights the stars 0, 1 and 2.
        if (auto* text = star->GetComponentInChildren<engine::UIText>())
            text->color = static_cast<int>(i) <= upTo ? activeStar : passiveStar;
    }
}

void NativeAndroidRateDialogListener::SetRateInteractable(bool interactable) {
    rateInteractable_ = interactable;
    if (auto* button = rateButton.Get())
        if (auto* control = button->GetComponent<engine::Button>()) control->SetInteractable(interactable);
}

void NativeAndroidRateDialogListener::Build() {
    engine::Transform& root = transform();
    ServiceUi::Cover(root, {0.0f, 0.0f, 0.0f, 0.7f});
    engine::Transform& card =
        ServiceUi::Panel("Card", root, {0.0f, 0.0f}, {1000.0f, 640.0f}, {0.97f, 0.97f, 1.0f, 1.0f})->transform();
    // The title is left empty here because OnEnable fills it in once Open activates the object.
    title = &ServiceUi::Text("Title", card, "", {0.0f, 230.0f}, {900.0f, 80.0f}, 56, {0.12f, 0.12f, 0.2f, 1.0f}, true)
                 ->gameObject();
    ServiceUi::Text("Question", card, "Tap a star to rate it on the store.", {0.0f, 160.0f}, {900.0f, 50.0f}, 32,
                    {0.35f, 0.35f, 0.45f, 1.0f});
    // Stars are added in number order, so the index in `stars` equals the number in the name,
    // which LightStars relies on. The centres run from -320 to 320 in steps of 160; at a width of
    // 140 this leaves gaps of 20.
    for (int number = 0; number < 5; ++number) {
        std::string name = std::to_string(number);
        engine::Button* star = ServiceUi::ButtonWithLabel(name, card, "\u2605", {-320.0f + 160.0f * number, 40.0f},
                                                          {140.0f, 140.0f}, engine::Color::Clear(), nullptr);
        // The name is captured by value because the local string ends with each loop pass, long
        // before a click.
        star->AddListener([this, name] { OnStarClicked(name); });
        if (auto* label = star->GetComponentInChildren<engine::UIText>()) label->fontSize = 120;
        stars.emplace_back(&star->gameObject());
    }
    engine::GameObject* panel = &ServiceUi::Text("FinalPanel", card, "Thank you! Would you tell others on the store?",
                                                {0.0f, -90.0f}, {900.0f, 50.0f}, 32, {0.1f, 0.55f, 0.25f, 1.0f}, true)
                                    ->gameObject();
    finalPanel = panel;
    rateButton = &ServiceUi::ButtonWithLabel("Rate", card, "RATE", {200.0f, -220.0f}, {320.0f, 100.0f},
                                             {0.2f, 0.5f, 0.95f, 1.0f}, [this] { OnRateClicked(); })
                      ->gameObject();
    exitButton = &ServiceUi::ButtonWithLabel("Later", card, "LATER", {-200.0f, -220.0f}, {320.0f, 100.0f},
                                             {0.55f, 0.55f, 0.6f, 1.0f}, [this] { OnLaterClicked(); })
                      ->gameObject();
}

}  // namespace Tumblekin
