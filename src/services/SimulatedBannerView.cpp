#include "services/SimulatedBannerView.h"

#include "engine/core/Runtime.h"

namespace Tumblekin {

engine::GameObject* SimulatedBannerView::Create(bool mediumRectangle, BannerPosition position) {
    engine::GameObject* object = engine::CreateGameObject(mediumRectangle ? "SimulatedMrec" : "SimulatedBanner");
    engine::DontDestroyOnLoad(object);
    auto* view = object->AddComponent<SimulatedBannerView>();
    view->Build(mediumRectangle, position);
    return object;
}

void SimulatedBannerView::Build(bool, BannerPosition) {}

}  // namespace Tumblekin
