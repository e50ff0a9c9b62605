#pragma once

#include "engine/core/Math.h"
#include "engine/render/TextAlignment.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace engine

namespace Tumblekin {

// Small builders for the advert, rating, consent and no-connection screens, which are made in
// code so they work wherever the services are used (tests, headless runs, any scene).
class ServiceUi {
public:
    ServiceUi() = delete;

    // Sorting orders: the services draw over the whole game, full-screen adverts over everything.
    static constexpr int kDialogOrder = 900;
    // Drawing order of the simulated banner, above the dialogs.
    static constexpr int kBannerOrder = 950;
    // Drawing order of a full-screen advert, above everything.
    static constexpr int kAdvertOrder = 1000;

    // A screen-space canvas root, kept across scene loads.
    static engine::GameObject* CanvasRoot(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);
    // A rectangle anchored inside its parent at `anchorMin`..`anchorMax`, `size` beyond that span.
    static engine::GameObject* Rect(const std::string& name, engine::Transform& parent, engine::Vec2 anchorMin,
                                    engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size);
    static engine::UIImage* Panel(const std::string& name, engine::Transform& parent, engine::Vec2 position,
                                  engine::Vec2 size, engine::Color color, bool rounded = true);
    // A panel covering the whole parent (the dark cover under dialogs and adverts).
    static engine::UIImage* Cover(engine::Transform& parent, engine::Color color);
    static engine::UIText* Text(const std::string& name, engine::Transform& parent, const std::string& text,
                                engine::Vec2 position, engine::Vec2 size, int fontSize, engine::Color color,
                                bool bold = false,
                                engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    static engine::Button* ButtonWithLabel(const std::string& name, engine::Transform& parent,
                                           const std::string& label, engine::Vec2 position, engine::Vec2 size,
                                           engine::Color color, std::function<void()> onClick);
};

}  // namespace Tumblekin
