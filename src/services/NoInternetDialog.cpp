/*
 * Assembles the dialog from ServiceUi parts under the given parent and returns its root, still
 * inactive. The caller shows and hides it by switching that root, while a press on the button runs
 * the callback it passed in.
 */
#include "services/NoInternetDialog.h"

#include "engine/core/Runtime.h"
#include "presentation/InternetCheckDialogue.h"
#include "engine/ui/UIImage.h"
#include "services/ServiceUi.h"

namespace Tumblekin {

engine::GameObject* NoInternetDialog::Create(engine::Transform* parent, std::function<void()> onRetry) {
    engine::GameObject* dialog = ServiceUi::CanvasRoot("NoInternetDialog", ServiceUi::kDialogOrder, parent);
    // Hidden before InternetCheckDialogue is added, so that the component, which holds the game
    // still while shown, does not take effect until the caller activates the dialog.
    dialog->SetActive(false);
    dialog->AddComponent<InternetCheckDialogue>();
    engine::Transform& root = dialog->transform();
    ServiceUi::Cover(root, {0.0f, 0.0f, 0.0f, 0.8f});
    engine::Transform& card =
        ServiceUi::Panel("Card", root, {0.0f, 0.0f}, {900.0f, 560.0f}, {0.97f, 0.97f, 1.0f, 1.0f})->transform();
    ServiceUi::Text("Icon", card, "!", {0.0f, 180.0f}, {120.0f, 120.0f}, 110, {0.95f, 0.45f, 0.15f, 1.0f}, true);
    ServiceUi::Text("Title", card, "No internet connection", {0.0f, 70.0f}, {860.0f, 70.0f}, 52,
                    {0.12f, 0.12f, 0.2f, 1.0f}, true);
    ServiceUi::Text("Body", card, "Tumblekin needs a connection. Check your Wi-Fi or mobile data.", {0.0f, -10.0f},
                    {820.0f, 90.0f}, 32, {0.35f, 0.35f, 0.45f, 1.0f});
    ServiceUi::ButtonWithLabel("Retry", card, "RETRY", {0.0f, -170.0f}, {360.0f, 100.0f}, {0.2f, 0.5f, 0.95f, 1.0f},
                               std::move(onRetry));
    return dialog;
}

}  // namespace Tumblekin
