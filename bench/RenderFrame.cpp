// Preparing one frame of a busy match: 500 sprites, 50 lines and 100 UI
// elements turned into a sorted draw list (the CPU side of drawing, no GPU).
// Goal: at most 1 ms per frame. Run with --benchmark_repetitions to see the median.
#include <benchmark/benchmark.h>

#include "GameBenchMain.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace {

using namespace engine;

// The limbs cycle through these by (body + part) % 5, so each ten-part fighter has every shape
// twice. The divisor must match the table's length.
constexpr SpriteShape kShapes[] = {SpriteShape::Box, SpriteShape::Circle, SpriteShape::Capsule, SpriteShape::RoundedBox,
                                   SpriteShape::Polygon};

// Builds a fixed scene without any randomness, so every repetition prepares the same frame.
void BuildArena() {
    Runtime::Reset();
    Screen::SetSize(1280, 720);
    GameObject* eye = CreateGameObject("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->orthographicSize = 9.0f;

    // Fighters are trees of limbs: 50 bodies of 10 parts each.
    for (int body = 0; body < 50; ++body) {
        GameObject* root = CreateGameObject("Fighter");
        // Lays the 50 fighters out in 10 columns and 5 rows, x from -15 to 12 and y from -6 to 6.
        // Fighter 23 is in column 3, row 2, at (-6, 0).
        root->transform().SetPosition({static_cast<float>(body % 10) * 3.0f - 15.0f, static_cast<float>(body / 10) * 3.0f - 6.0f, 0});
        Transform* parent = &root->transform();
        for (int part = 0; part < 10; ++part) {
            GameObject* limb = CreateGameObject("Limb", parent);
            limb->transform().SetLocalPosition({0.2f, 0.3f, 0});
            limb->transform().SetLocalRotation(static_cast<float>(part * 17));
            auto* sprite = limb->AddComponent<SpriteRenderer>();
            sprite->shape = kShapes[(body + part) % 5];
            sprite->size = {0.4f, 0.9f};
            sprite->points = {{-0.2f, -0.4f}, {0.2f, -0.4f}, {0.0f, 0.5f}};
            sprite->flipX = part % 2 == 0;
            // Parts 0, 3, 6 and 9 go to the weapons layer and the other six to the fighters layer:
            // 200 and 300 sprites in all. The layers alternate in creation order, so the sort has
            // real work to do.
            sprite->sortingLayer = part % 3 == 0 ? SortingLayer::Weapons : SortingLayer::Fighters;
            sprite->sortingOrder = part;
            // Parts 0, 4 and 8 have an outline, which makes 150 outlined sprites.
            sprite->outlineWidth = part % 4 == 0 ? 0.03f : 0.0f;
            // Every third limb becomes the parent of those that follow: 1 to 3 hang from 0, 4 to 6
            // from 3, and 7 to 9 from 6. Part 9 is thus four limbs deep, and its world position
            // depends on a chain of rotated parents.
            if (part % 3 == 0) parent = &limb->transform();
        }
    }
    for (int i = 0; i < 50; ++i) {
        // Each rope is its own object with a vertical line of 10 points. The ropes stand 0.5
        // apart, from x = -12 to 12.5.
        auto* line = CreateGameObject("Rope")->AddComponent<LineRenderer>();
        for (int p = 0; p < 10; ++p)
            line->positions.push_back({static_cast<float>(i) * 0.5f - 12.0f, static_cast<float>(p) * 0.4f - 2.0f, 0});
        line->startColor = Color::Red();
        line->endColor = Color::Blue();
    }

    // The match HUD: 25 panels, each an image, a bar with its fill and a label.
    GameObject* canvas = CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    // Each pass adds four drawable elements, three images and a text, which gives the 100 UI
    // elements.
    for (int i = 0; i < 25; ++i) {
        GameObject* panel = CreateGameObject("Panel", &canvas->transform());
        auto* rect = panel->AddComponent<RectTransform>();
        // Both anchors share one point on a 5 by 5 grid, so the panel's size comes from sizeDelta.
        // Panel 7 is anchored at (0.4, 0.2).
        rect->anchorMin = rect->anchorMax = {static_cast<float>(i % 5) / 5.0f, static_cast<float>(i / 5) / 5.0f};
        rect->pivot = {0, 0};
        rect->sizeDelta = {300, 150};
        panel->AddComponent<UIImage>()->shape = SpriteShape::RoundedBox;
        GameObject* bar = CreateGameObject("Bar", &panel->transform());
        bar->AddComponent<RectTransform>()->sizeDelta = {250, 30};
        bar->AddComponent<UIImage>();
        GameObject* fill = CreateGameObject("Fill", &bar->transform());
        auto* fillRect = fill->AddComponent<RectTransform>();
        // The anchors span the whole bar and sizeDelta adds nothing, so the fill follows the bar's
        // size rather than having one of its own.
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {1, 1};
        fillRect->sizeDelta = {0, 0};
        auto* fillImage = fill->AddComponent<UIImage>();
        fillImage->type = UIImage::Type::Filled;
        fillImage->fillAmount = 0.6f;
        GameObject* label = CreateGameObject("Label", &panel->transform());
        label->AddComponent<RectTransform>()->anchoredPosition = {0, 40};
        label->AddComponent<UIText>()->text = "Level " + std::to_string(i);
    }
}

void BM_PrepareFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    BuildArena();
    // One list serves all iterations, as a game would keep it from frame to frame. It also has to
    // outlive the loop for the item count below.
    DrawList list;
    for (auto _ : state) {
        RenderSystem::BuildDrawList(list, Screen::size());
        // Nothing in the loop reads the list, so this keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(list.items.size());
    Runtime::Reset();
}
// Nine repetitions reported only as aggregates, the median among them, so that one disturbed run
// weighs little.
BENCHMARK(BM_PrepareFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

TUMBLEKIN_GAME_BENCHMARK_MAIN();
