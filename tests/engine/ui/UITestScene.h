#pragma once

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace engine::test {

// Writes what reaches it into a shared log: "A down", "A drag", "A up", "A click".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IDragHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    std::vector<std::string>* log = nullptr;
    PointerEventData last;
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }

private:
    void Note(const char* what, PointerEventData& e) {
        last = e;
        if (log) log->push_back(gameObject().name + " " + what);
    }
};

// A 1920x1080 screen, so canvas units are pixels, with one canvas at its root.
class UIScene {
public:
    UIScene() {
        Runtime::Reset();
        Screen::SetSize(1920, 1080);
        canvas = CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
    }
    ~UIScene() { Screen::Reset(); }

    // An object with a rectangle pinned by its bottom-left corner at `corner`.
    GameObject* Box(const std::string& name, GameObject* parent, Vec2 corner, Vec2 size) {
        GameObject* object = CreateGameObject(name, &parent->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->anchoredPosition = corner;
        rect->sizeDelta = size;
        object->AddComponent<UIImage>();
        return object;
    }

    PointerRecorder* Listen(GameObject* object) {
        auto* recorder = object->AddComponent<PointerRecorder>();
        recorder->log = &log;
        return recorder;
    }

    GameObject* canvas = nullptr;
    std::vector<std::string> log;
};

}  // namespace engine::test
