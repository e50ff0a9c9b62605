#pragma once

#include "engine/core/Math.h"

namespace engine {

class Camera;
class GameObject;

// One pointer (a finger, or the mouse's left button) as the UI hands it to
// handlers. Positions are screen pixels, origin bottom-left, y up.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // now
    Vec2 delta;          // movement since the previous event of this pointer
    Vec2 pressPosition;  // where it went down
    // The camera of the press: null for screen-space canvases (all of ours);
    // RectTransform's conversions accept it either way.
    const Camera* pressEventCamera = nullptr;
    const Camera* enterEventCamera = nullptr;
    GameObject* pointerPress = nullptr;  // the object that took the press, if any
    bool dragging = false;
    bool eligibleForClick = true;
};

// Implemented by components that take pointer events; the UI looks for them on
// the topmost hit object and then up its parents. Press, drag and release of
// one pointer go to the same object even when the pointer leaves it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// A release over the object that took the press, without a drag stealing it.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
// Moves of a pressed pointer once it has moved past the drag threshold.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// The three a stick needs, in one.
class IPointerHandler : public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {};

}  // namespace engine
