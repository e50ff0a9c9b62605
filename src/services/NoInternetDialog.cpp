#include "services/NoInternetDialog.h"

#include "engine/core/Runtime.h"
#include "presentation/InternetCheckDialogue.h"

namespace Tumblekin {

engine::GameObject* NoInternetDialog::Create(engine::Transform* parent, std::function<void()> onRetry) {
    engine::GameObject* dialog = engine::CreateGameObject("NoInternetDialog", parent);
    dialog->SetActive(false);
    dialog->AddComponent<InternetCheckDialogue>();
    (void)onRetry;
    return dialog;
}

}  // namespace Tumblekin
