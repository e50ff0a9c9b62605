/*
 * Puts sprites, a line, particles, world text and a small canvas layout into one scene and renders
 * it to a PNG. The two helpers create objects and hand back the part that callers go on to adjust,
 * S the renderer and UI the object itself. The only check is that the screenshot call succeeds;
 * the picture is not compared with anything, so a wrong colour or shape shows only to someone
 * looking at it.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace engine {

// Returns the renderer, not its object, so that a call can end by setting the one property special
// to its shape, such as the outline width or corner radius.
static SpriteRenderer* S(Vec3 p, Vec2 size, SpriteShape shape, Color c, float rot = 0) {
    auto* o = CreateGameObject("s");
    o->transform().SetPosition(p);
    o->transform().SetRotation(rot);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->shape = shape;
    s->size = size;
    s->color = c;
    return s;
}

// The anchors are fractions of the parent's rectangle and size is added to the span between them.
// Equal anchors therefore make size the real size, while anchors from 0 to 1 make it a difference
// from the parent's size.
static GameObject* UI(Transform* parent, Vec2 amin, Vec2 amax, Vec2 pos, Vec2 size) {
    auto* o = CreateGameObject("ui", parent);
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = amin; r->anchorMax = amax; r->anchoredPosition = pos; r->sizeDelta = size;
    return o;
}

TEST(Scratch, Showcase) {
    Runtime::Reset();
    auto* cam = CreateGameObject("cam");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 5;
    c->backgroundColor = Color(0.49f, 0.78f, 0.89f);
    S({0, -4.5f, 0}, {30, 1.5f}, SpriteShape::Box, Color(0.3f, 0.6f, 0.25f));
    S({-6, 1, 0}, {1.5f, 1.5f}, SpriteShape::Circle, Color(1, 0.85f, 0.7f))->outlineWidth = 0.08f;
    S({-6, -0.5f, 0}, {0.5f, 2}, SpriteShape::Capsule, Color(0.2f, 0.2f, 0.8f), 10)->outlineWidth = 0.05f;
    S({-4, 0, 0}, {2, 1}, SpriteShape::RoundedBox, Color(0.9f, 0.3f, 0.3f))->cornerRadius = 0.3f;
    auto* poly = S({-1.5f, 0, 0}, {1, 1}, SpriteShape::Polygon, Color(1, 0.8f, 0));
    // The fourth point lies inside the triangle formed by the other three, which makes the outline
    // concave: a dart with a notched back, pointing along +x.
    poly->points = {{-1, -1}, {1, 0}, {-1, 1}, {-0.3f, 0}};
    auto* poly2 = S({0.5f, 0, 0}, {1, 1}, SpriteShape::Polygon, Color(1, 0.8f, 0));
    // The same points are used again, so flipX is the only difference in shape and the two darts
    // should mirror each other.
    poly2->points = poly->points;
    poly2->flipX = true;
    auto* lo = CreateGameObject("line");
    auto* line = lo->AddComponent<LineRenderer>();
    line->positions = {{1, 2, 0}, {2, 3, 0}, {3, 2, 0}, {4, 3.5f, 0}};
    // Widths and colours have four entries each, one for each of the four positions.
    line->widths = {0.05f, 0.2f, 0.3f, 0.1f};
    line->colors = {Color::Red(), Color(1, 1, 0), Color(0, 1, 0), Color::Blue()};
    auto* po = CreateGameObject("p");
    po->transform().SetPosition({3, -1, 0});
    auto* pe = po->AddComponent<ParticleEmitter>();
    pe->startColor = Color(1, 0.6f, 0); pe->endColor = Color(1, 0, 0, 0);
    pe->gravity = {0, -3};
    pe->burstCount = 40;
    pe->Play();
    // No frames are run in this test, so the emitter is advanced by hand after Play; the picture
    // then shows the burst 0.4 seconds on.
    pe->Simulate(0.4f);
    auto* to = CreateGameObject("t");
    to->transform().SetPosition({-6, 2.6f, 0});
    auto* tr = to->AddComponent<TextRenderer>();
    tr->text = "Player 1"; tr->characterSize = 0.5f; tr->bold = true; tr->outlineColor = Color::Black();

    auto* canvasObj = CreateGameObject("Canvas");
    canvasObj->AddComponent<Canvas>();
    canvasObj->AddComponent<RectTransform>();
    // Anchored across the full top edge, so -40 makes the header 40 units narrower than the canvas
    // at any canvas width.
    auto* header = UI(&canvasObj->transform(), {0, 1}, {1, 1}, {0, -60}, {-40, 100});
    header->AddComponent<UIImage>()->color = Color(0, 0, 0, 0.4f);
    header->GetComponent<UIImage>()->shape = SpriteShape::RoundedBox;
    auto* bar = UI(&header->transform(), {0, 0.5f}, {0, 0.5f}, {250, 0}, {400, 40});
    // A radius of 20 is half the bar's height of 40, which rounds its ends into semicircles.
    auto* bg = bar->AddComponent<UIImage>(); bg->shape = SpriteShape::RoundedBox; bg->color = Color(0.2f,0.2f,0.2f); bg->cornerRadius = 20;
    // Stretched over the whole bar with no size difference, so fillAmount alone decides how much
    // of it shows, not the rectangle.
    auto* fill = UI(&bar->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* f = fill->AddComponent<UIImage>(); f->color = Color(0.2f, 0.9f, 0.3f); f->type = UIImage::Type::Filled; f->fillAmount = 0.6f;
    auto* coins = UI(&header->transform(), {1, 0.5f}, {1, 0.5f}, {-150, 0}, {260, 80});
    auto* ct = coins->AddComponent<UIText>(); ct->text = "1250 coins"; ct->fontSize = 44; ct->color = Color(1, 0.9f, 0.2f); ct->bold = true;
    auto* btn = UI(&canvasObj->transform(), {0.5f, 0}, {0.5f, 0}, {0, 140}, {420, 140});
    auto* bi = btn->AddComponent<UIImage>(); bi->shape = SpriteShape::RoundedBox; bi->color = Color(1, 0.55f, 0.1f); bi->cornerRadius = 40;
    bi->outlineColor = Color::White(); bi->outlineWidth = 6;
    btn->AddComponent<Button>();
    auto* label = UI(&btn->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* lt = label->AddComponent<UIText>(); lt->text = "FIGHT!"; lt->fontSize = 64; lt->bold = true; lt->color = Color::White();
    auto* para = UI(&canvasObj->transform(), {1, 0}, {1, 0}, {-300, 200}, {500, 200});
    auto* pt = para->AddComponent<UIText>(); pt->text = "Drag the stick to aim and fling your fighter at the enemy."; pt->fontSize = 30; pt->alignment = TextAlignment::UpperLeft;
    pt->color = Color::Black();
    std::string error;
    // The output path is absolute, so the test needs a writable /tmp; on failure the message that
    // the call left in error is printed.
    ASSERT_TRUE(TakeScreenshot("/tmp/showcase.png", error, 1280, 720)) << error;
}

}  // namespace engine
