/*
 * Builds interface objects in code, from small pieces to larger ones. Rect creates a child object
 * with a placed rectangle; Panel, Cover and Text each add one visible component to it, and
 * ButtonWithLabel combines a Panel, a Button and a Text. A caller starts with CanvasRoot and
 * passes the transform of one piece as the parent of the next.
 */
#include "services/ServiceUi.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Tumblekin {

engine::GameObject* ServiceUi::CanvasRoot(const std::string& name, int sortingOrder, engine::Transform* parent) {
    engine::GameObject* root = engine::CreateGameObject(name, parent);
    // Only a root without a parent is marked to survive scene loads; one created under a parent is
    // not marked itself.
    if (!parent) engine::DontDestroyOnLoad(root);
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return root;
}

engine::GameObject* ServiceUi::Rect(const std::string& name, engine::Transform& parent, engine::Vec2 anchorMin,
                                    engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* object = engine::CreateGameObject(name, &parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Anchors are fractions of the parent. In a parent 1000 wide, anchors 0 and 1 with a size of
    // -40 give a width of 960; with equal anchors the span is zero and the size is the whole
    // width.
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

engine::UIImage* ServiceUi::Panel(const std::string& name, engine::Transform& parent, engine::Vec2 position,
                                  engine::Vec2 size, engine::Color color, bool rounded) {
    // Both anchors sit at the parent's centre, so the position is an offset from the middle and
    // the size is taken as given.
    engine::GameObject* object = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* image = object->AddComponent<engine::UIImage>();
    image->color = color;
    image->shape = rounded ? engine::SpriteShape::RoundedBox : engine::SpriteShape::Box;
    image->cornerRadius = 24.0f;
    return image;
}

engine::UIImage* ServiceUi::Cover(engine::Transform& parent, engine::Color color) {
    // Anchored to opposite corners with no extra size, so it follows the parent when that is
    // resized.
    engine::GameObject* object = Rect("Cover", parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* image = object->AddComponent<engine::UIImage>();
    image->color = color;
    image->shape = engine::SpriteShape::Box;
    return image;  // it catches presses, so nothing under it can be tapped
}

engine::UIText* ServiceUi::Text(const std::string& name, engine::Transform& parent, const std::string& text,
                                engine::Vec2 position, engine::Vec2 size, int fontSize, engine::Color color, bool bold,
                                engine::TextAlignment alignment) {
    engine::GameObject* object = Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* label = object->AddComponent<engine::UIText>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->alignment = alignment;
    return label;
}

engine::Button* ServiceUi::ButtonWithLabel(const std::string& name, engine::Transform& parent,
                                           const std::string& label, engine::Vec2 position, engine::Vec2 size,
                                           engine::Color color, std::function<void()> onClick) {
    engine::UIImage* background = Panel(name, parent, position, size, color);
    auto* button = background->gameObject().AddComponent<engine::Button>();
    // Calling an empty std::function throws, so none is added; the caller can still add a listener
    // to the returned button.
    if (onClick) button->AddListener(std::move(onClick));
    // The label is a child of the background and has its full size, so it stays centred on it. The
    // font is 42% of the height, rounded down: a height of 90 gives 37.
    Text("Label", background->transform(), label, {0.0f, 0.0f}, size, static_cast<int>(size.y * 0.42f),
         engine::Color::White(), true);
    return button;
}

}  // namespace Tumblekin
