/*
 * Builds the consent form as a tree of interface objects and returns its root. The texts and both
 * buttons are children of one card, which lies over a full cover. The buttons only pass the answer
 * to ConsentService; the form does not close itself, because the service keeps a handle to the
 * returned root and destroys it once an answer is accepted.
 */
#include "services/ConsentDialog.h"

#include "engine/core/Runtime.h"
#include "services/ConsentService.h"
#include "engine/ui/UIImage.h"
#include "services/ServiceUi.h"

namespace Tumblekin {

engine::GameObject* ConsentDialog::Create() {
    engine::GameObject* dialog = ServiceUi::CanvasRoot("ConsentDialog", ServiceUi::kDialogOrder);
    engine::Transform& root = dialog->transform();
    // Alpha 1 makes the cover fully opaque.
    ServiceUi::Cover(root, {0.05f, 0.07f, 0.12f, 1.0f});
    engine::Transform& card =
        ServiceUi::Panel("Card", root, {0.0f, 0.0f}, {1200.0f, 760.0f}, {0.98f, 0.98f, 1.0f, 1.0f})->transform();
    const engine::Color ink{0.12f, 0.12f, 0.2f, 1.0f};
    ServiceUi::Text("Title", card, "Tumblekin asks for your consent", {0.0f, 290.0f}, {1100.0f, 80.0f}, 54, ink, true);
    ServiceUi::Text("Body", card,
                    "Tumblekin is free because it shows adverts. With your consent, our advert partners may use "
                    "your device's identifiers and data about how you play to show adverts that suit you. Without "
                    "it you still play everything, with adverts that are not personalised.",
                    {0.0f, 80.0f}, {1040.0f, 300.0f}, 34, {0.3f, 0.3f, 0.4f, 1.0f}, false,
                    engine::TextAlignment::UpperCenter);
    ServiceUi::Text("Later", card, "Your choice is kept on this device for the next launch.", {0.0f, -110.0f},
                    {1040.0f, 50.0f}, 28, {0.45f, 0.45f, 0.55f, 1.0f});
    // Wide enough that "DO NOT CONSENT" has room around it: both answers must read equally well.
    ServiceUi::ButtonWithLabel("Consent", card, "CONSENT", {280.0f, -260.0f}, {500.0f, 100.0f},
                               {0.2f, 0.5f, 0.95f, 1.0f}, [] { ConsentService::Get().Answer(true); });
    // The two centres lie 560 apart and each button is 500 wide, which leaves a gap of 60.
    // Refusing also completes the form: Answer(false) stores the status Obtained and only turns
    // personalised adverts off.
    ServiceUi::ButtonWithLabel("DoNotConsent", card, "DO NOT CONSENT", {-280.0f, -260.0f}, {500.0f, 100.0f},
                               {0.55f, 0.55f, 0.62f, 1.0f}, [] { ConsentService::Get().Answer(false); });
    return dialog;
}

}  // namespace Tumblekin
