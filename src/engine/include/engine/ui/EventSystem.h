#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Routes pointers to the UI. A press goes to the topmost raycast target under
// it (later siblings and deeper objects lie on top; canvases by sortingOrder),
// skipping branches whose CanvasGroup does not block raycasts; the first
// object at or above the hit with a press handler takes it. That object keeps
// the pointer's drag and release however far the pointer moves. A drag starts
// once the pointer has moved dragThreshold pixels from its press; when the
// drag goes to another object than the press (a list scrolled from one of its
// buttons), the press is released there and no click follows.
class EventSystem {
public:
    static float dragThreshold;  // pixels; 10 by default

    static void PointerDown(int pointerId, Vec2 screenPosition);
    static void PointerMove(int pointerId, Vec2 screenPosition);
    static void PointerUp(int pointerId, Vec2 screenPosition);
    // A pointer that went away without a release (focus loss): up, no click.
    static void PointerCancel(int pointerId);
    static void CancelAll();

    // Objects of the raycast targets under the point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vec2 screenPosition);
    // The topmost raycast target's object under the point, or null.
    static GameObject* Raycast(Vec2 screenPosition);
    static bool IsPointerOverUI(Vec2 screenPosition) { return Raycast(screenPosition) != nullptr; }
    // True while the pointer is down and was taken by some UI object.
    static bool IsPointerCaptured(int pointerId);

    // Forgets every pointer (tests, scene changes).
    static void Reset();
};

}  // namespace engine
