/*
 * Scales a canvas to the screen, converts points between the two and collects the draws of its
 * graphics. The conversions and the canvas size all derive from scaleFactor, which is computed
 * from the current screen size at each call. Only root canvases, those with no canvas above them,
 * are drawn or listed.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "UITree.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
const ComponentRegistration<Canvas> kCanvas("Canvas", [](auto& f) {
    f.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("expand", &Canvas::expand)
        .Field("sortingOrder", &Canvas::sortingOrder);
});

bool IsRootCanvas(const Canvas& canvas) {
    for (const GameObject* up = canvas.gameObject().ParentObject(); up; up = up->ParentObject())
        if (up->GetComponent<Canvas>()) return false;
    return true;
}
}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// Blends the ratios as logarithms so that opposite changes cancel out. With a 1000x1000 reference,
// a 2000x500 screen and a match of 0.5, the logs 1 and -1 average to 0, giving scale 1; a plain
// average of 2 and 0.5 would give 1.25.
float Canvas::scaleFactor() const {
    // The floor of 1 prevents a division by zero.
    const float refW = std::max(referenceResolution.x, 1.0f), refH = std::max(referenceResolution.y, 1.0f);
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / refW);
    const float logHeight = std::log2(static_cast<float>(Screen::height()) / refH);
    // Taking the smaller ratio keeps the whole reference area visible: the same screen gives 0.5
    // and a 4000x1000 canvas.
    if (expand) return std::exp2(std::min(logWidth, logHeight));
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

Vec2 Canvas::canvasSize() const { return Screen::size() / scaleFactor(); }

// Scales first and then shifts, so the canvas origin lands in the middle of the screen.
Affine2 Canvas::canvasToScreen() const {
    const float scale = scaleFactor();
    return Affine2::Translation(Screen::size() * 0.5f) * Affine2::Scaling({scale, scale});
}

// Only scales, with no shift to the middle: at scale 2, (200, 100) becomes (100, 50), measured
// from the screen's own origin.
Vec2 Canvas::ScreenToCanvasPoint(Vec2 screenPoint) const {
    return screenPoint / scaleFactor();
}

Vec2 Canvas::CanvasPointToScreen(Vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }

// Does not stop at the first canvas, so the topmost one wins. The object itself counts; null means
// there is none.
Canvas* Canvas::RootOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* up = &object; up; up = up->ParentObject())
        if (Canvas* canvas = up->GetComponent<Canvas>()) root = canvas;
    return root;
}

void Canvas::AppendOverlayDraws(DrawList& list) {
    if (!isActiveAndEnabled() || IsDestroying() || !IsRootCanvas(*this)) return;
    WalkCanvas(*this, [&list](const UINode& node) {
        // Skips only this node's draws; the walk itself goes on.
        if (node.alpha <= 0.0f) return;
        for (const auto& component : node.object->Components()) {
            const auto* graphic = component->As<Graphic>();
            if (!graphic || !graphic->enabled() || graphic->IsDestroying()) continue;
            UIDrawContext context;
            context.localToScreen = node.localToScreen;
            context.rect = node.rect;
            context.alpha = node.alpha;
            context.clipped = node.clipped;
            context.clip = node.clip;
            graphic->AppendDraws(list, context);
        }
    });
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> canvases;
    for (OverlayDrawSource* source : OverlayDrawSource::All()) {
        auto* canvas = dynamic_cast<Canvas*>(source);
        if (canvas && canvas->isActiveAndEnabled() && !canvas->IsDestroying() && IsRootCanvas(*canvas))
            canvases.push_back(canvas);
    }
    // A stable sort keeps canvases of equal sortingOrder in the order of the source list, so their
    // stacking does not depend on the sort.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace engine
