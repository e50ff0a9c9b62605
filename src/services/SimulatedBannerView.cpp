/*
 * Builds the picture of a mock banner, either a strip along the screen's edge or a medium
 * rectangle near it. Create makes a canvas root, attaches the component and lets Build add fixed
 * texts, colours and a button. It then returns the object, so that the caller can hold on to it.
 */
#include "services/SimulatedBannerView.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UIImage.h"
#include "services/ServiceUi.h"

namespace Tumblekin {

engine::GameObject* SimulatedBannerView::Create(bool mediumRectangle, BannerPosition position) {
    engine::GameObject* object =
        ServiceUi::CanvasRoot(mediumRectangle ? "SimulatedMrec" : "SimulatedBanner", ServiceUi::kBannerOrder);
    auto* view = object->AddComponent<SimulatedBannerView>();
    view->Build(mediumRectangle, position);
    return object;
}

void SimulatedBannerView::Build(bool mediumRectangle, BannerPosition position) {
    bool top = position == BannerPosition::TOP;
    // The edge is the vertical anchor, 1 for the top and 0 for the bottom. Any position other than
    // TOP is treated as the bottom.
    float edge = top ? 1.0f : 0.0f;
    if (mediumRectangle) {
        // Both anchors are the same point in the middle of the edge, so the box keeps its fixed
        // size. The offset of 280 is half the height of 500 plus a gap of 30, and its sign points
        // into the screen.
        engine::GameObject* box = ServiceUi::Rect("Mrec", transform(), {0.5f, edge}, {0.5f, edge},
                                                  {0.0f, top ? -280.0f : 280.0f}, {600.0f, 500.0f});
        auto* back = box->AddComponent<engine::UIImage>();
        back->color = {0.95f, 0.95f, 0.97f, 1.0f};
        back->shape = engine::SpriteShape::RoundedBox;
        ServiceUi::Text("Ad", box->transform(), "Ad", {-250.0f, 215.0f}, {80.0f, 50.0f}, 28,
                        {0.9f, 0.6f, 0.0f, 1.0f}, true);
        ServiceUi::Panel("Picture", box->transform(), {0.0f, 40.0f}, {520.0f, 260.0f}, {0.3f, 0.6f, 0.95f, 1.0f});
        ServiceUi::Text("Title", box->transform(), "Farm Friends: Harvest Day", {0.0f, -140.0f}, {560.0f, 50.0f},
                        32, {0.1f, 0.1f, 0.15f, 1.0f}, true);
        // The button has no click handler, so pressing it starts nothing here.
        ServiceUi::ButtonWithLabel("Open", box->transform(), "PLAY NOW", {0.0f, -205.0f}, {300.0f, 64.0f},
                                   {0.15f, 0.7f, 0.3f, 1.0f}, nullptr);
        return;
    }
    // The anchors run from 0 to 1 across, so the strip spans the full width and its own width of 0
    // adds nothing to that. The offset of 60 is half the height of 120, which puts the strip flush
    // with the edge.
    engine::GameObject* strip = ServiceUi::Rect("Strip", transform(), {0.0f, edge}, {1.0f, edge},
                                                {0.0f, top ? -60.0f : 60.0f}, {0.0f, 120.0f});
    auto* back = strip->AddComponent<engine::UIImage>();
    back->color = {0.1f, 0.14f, 0.3f, 0.97f};
    back->shape = engine::SpriteShape::Box;
    ServiceUi::Text("Ad", strip->transform(), "Ad", {-880.0f, 0.0f}, {80.0f, 50.0f}, 30, {1.0f, 0.8f, 0.1f, 1.0f},
                    true);
    ServiceUi::Text("Product", strip->transform(), "Puzzle Pets \u2014 cute pets, tricky puzzles. Play free now!",
                    {-150.0f, 0.0f}, {1300.0f, 60.0f}, 36, engine::Color::White());
    ServiceUi::ButtonWithLabel("Open", strip->transform(), "OPEN", {780.0f, 0.0f}, {220.0f, 80.0f},
                               {0.15f, 0.7f, 0.3f, 1.0f}, nullptr);
}

}  // namespace Tumblekin
