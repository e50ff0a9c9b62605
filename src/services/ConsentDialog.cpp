#include "services/ConsentDialog.h"

#include "engine/core/Runtime.h"

namespace Tumblekin {

engine::GameObject* ConsentDialog::Create() {
    engine::GameObject* dialog = engine::CreateGameObject("ConsentDialog");
    return dialog;
}

}  // namespace Tumblekin
