/*
 * Turns pointer positions into press, drag and click calls on UI objects. PointerDown finds the
 * topmost object hit and records which objects at or above it take the press and the drag; later
 * moves, releases and cancels work from that record, kept per pointer id in one shared map. The
 * two are searched separately, so a button can take the press while the list around it takes the
 * drag. Events for an id without a preceding down are ignored.
 */
#include "engine/ui/EventSystem.h"

#include <map>

#include "UITree.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Distance on the screen from the press point at which a drag begins: with 10, a move of 9.9 is
// still a press and one of exactly 10 drags.
float EventSystem::dragThreshold = 10.0f;

namespace {
// `press` and `drag` may be different objects or null. They are handles because the objects can be
// destroyed while the pointer is held.
struct PointerState {
    PointerEventData data;
    Handle<GameObject> press;
    Handle<GameObject> drag;
};

std::map<int, PointerState>& Pointers() {
    static auto* pointers = new std::map<int, PointerState>();  // outlives every system at exit
    return *pointers;
}

// A disabled handler does not count, so HandlerAbove goes on to the parent instead of stopping at
// an object that would not react.
template <class Interface> bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components())
        if (component->template As<Interface>() && component->isActiveAndEnabled() && !component->IsDestroying())
            return true;
    return false;
}

// The first object at or above `start` that handles the event.
template <class Interface> GameObject* HandlerAbove(GameObject* start) {
    for (GameObject* object = start; object; object = object->ParentObject())
        if (HasHandler<Interface>(*object)) return object;
    return nullptr;
}

// Calls every handler of the object; handlers may destroy things, so each is
// re-checked through a handle before its turn.
template <class Interface, class Call> void Execute(GameObject* object, Call call) {
    if (!object) return;
    // Collected before the first call, since a handler may change the component list being walked.
    std::vector<Handle<Component>> handlers;
    for (const auto& component : object->Components())
        if (component->template As<Interface>()) handlers.emplace_back(component.get());
    for (auto& handle : handlers) {
        Component* component = handle.Get();
        if (!component || !component->isActiveAndEnabled() || component->IsDestroying()) continue;
        call(*component->template As<Interface>());
    }
}

// The point is taken into the node's own space before the rectangle test, so rotated and scaled
// graphics are hit where they appear.
bool HitsGraphic(const UINode& node, Vec2 point) {
    if (!node.blocksRaycasts) return false;
    if (node.clipped && !node.clip.Contains(point)) return false;
    bool target = false;
    for (const auto& component : node.object->Components()) {
        const auto* graphic = component->As<Graphic>();
        if (graphic && graphic->raycastTarget && graphic->enabled() && !graphic->IsDestroying()) {
            target = true;
            break;
        }
    }
    if (!target) return false;
    Affine2 toLocal;
    // A node scaled to zero has no inverse and cannot be hit.
    if (!node.localToScreen.Inverse(toLocal)) return false;
    return node.rect.Contains(toLocal.Apply(point));
}
}  // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screenPosition) {
    std::vector<GameObject*> hits;
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        WalkCanvas(*canvas, [&](const UINode& node) {
            if (HitsGraphic(node, screenPosition)) hits.push_back(node.object);
        });
    }
    // Hits were gathered in draw order; reversing puts the one drawn last, and so on top, first.
    return {hits.rbegin(), hits.rend()};
}

GameObject* EventSystem::Raycast(Vec2 screenPosition) {
    auto hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::PointerDown(int pointerId, Vec2 screenPosition) {
    // A second down without an up ends the old press first, so its object gets its pointer-up, but
    // no click.
    if (Pointers().count(pointerId)) PointerCancel(pointerId);
    PointerState& state = Pointers()[pointerId];
    state.data = PointerEventData{};
    state.data.pointerId = pointerId;
    state.data.position = screenPosition;
    state.data.pressPosition = screenPosition;
    GameObject* hit = Raycast(screenPosition);
    // The entry stays with empty handles, so later events for this pointer are accepted but reach
    // no object.
    if (!hit) return;
    GameObject* pressed = HandlerAbove<IPointerDownHandler>(hit);
    // An object that handles only clicks gets no down call, but must be remembered for PointerUp
    // to match the click.
    if (!pressed) pressed = HandlerAbove<IPointerClickHandler>(hit);
    state.press = pressed;
    state.drag = HandlerAbove<IDragHandler>(hit);
    state.data.pointerPress = pressed;
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(state.data); });
}

void EventSystem::PointerMove(int pointerId, Vec2 screenPosition) {
    auto it = Pointers().find(pointerId);
    if (it == Pointers().end()) return;
    PointerState& state = it->second;
    state.data.delta = screenPosition - state.data.position;
    state.data.position = screenPosition;
    if (state.data.delta == Vec2{}) return;
    GameObject* drag = state.drag.Get();
    if (!drag) return;
    if (!state.data.dragging) {
        // Measured from the press point and not the last position, so many small moves add up to a
        // drag.
        if (Vec2::Distance(screenPosition, state.data.pressPosition) < dragThreshold) return;
        state.data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(state.data); });
        // A list dragged from one of its buttons scrolls; the button lets go without a click.
        if (GameObject* pressed = state.press.Get(); pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });
            state.data.eligibleForClick = false;
            state.press = nullptr;
            state.data.pointerPress = nullptr;
        }
    }
    // The handle is read again because the handlers above may have destroyed the object. The move
    // that starts a drag also delivers OnDrag, with only that last step as its delta.
    Execute<IDragHandler>(state.drag.Get(), [&](IDragHandler& h) { h.OnDrag(state.data); });
}

void EventSystem::PointerUp(int pointerId, Vec2 screenPosition) {
    auto it = Pointers().find(pointerId);
    if (it == Pointers().end()) return;
    // Copied and erased before any handler runs, so a handler can start a new press or reset the
    // map without invalidating the state used here.
    PointerState state = it->second;
    Pointers().erase(it);
    state.data.delta = screenPosition - state.data.position;
    state.data.position = screenPosition;
    GameObject* pressed = state.press.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });
    if (pressed && state.data.eligibleForClick) {
        GameObject* hit = Raycast(screenPosition);
        GameObject* clickTarget = hit ? HandlerAbove<IPointerClickHandler>(hit) : nullptr;
        // Clicks only if the release finds the pressed object again: pressing one button and
        // letting go over another clicks neither. The handle is read anew since the up handler may
        // have destroyed it; if both sides are null, Execute does nothing.
        if (clickTarget == state.press.Get())
            Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(state.data); });
    }
    if (state.data.dragging)
        Execute<IEndDragHandler>(state.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(state.data); });
}

// Ends the press and a running drag like a release, but without a click. The position stays at its
// last known value.
void EventSystem::PointerCancel(int pointerId) {
    auto it = Pointers().find(pointerId);
    if (it == Pointers().end()) return;
    PointerState state = it->second;
    Pointers().erase(it);
    state.data.delta = {};
    Execute<IPointerUpHandler>(state.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });
    if (state.data.dragging)
        Execute<IEndDragHandler>(state.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(state.data); });
}

void EventSystem::CancelAll() {
    // The ids are copied first because PointerCancel erases from the map.
    std::vector<int> ids;
    for (const auto& [id, state] : Pointers()) ids.push_back(id);
    for (int id : ids) PointerCancel(id);
}

// A pointer that went down on nothing, or whose objects are gone, is not captured.
bool EventSystem::IsPointerCaptured(int pointerId) {
    auto it = Pointers().find(pointerId);
    return it != Pointers().end() && (it->second.press || it->second.drag);
}

// Forgets all pointers without calling handlers, unlike CancelAll.
void EventSystem::Reset() { Pointers().clear(); }

}  // namespace engine
