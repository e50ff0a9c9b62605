/*
 * Holds the input state that the engine reads each frame, built from a queue of events. Sources
 * queue events; a frame clears the flags, calls StartBatch, applies the new events and then calls
 * BuildTouches, in that order. An event that would change a finger, key or button a second time in
 * one batch goes to heldBack_ and opens the next batch. Finger ids are reserved in usedIds_ on
 * allocation and released once the ended touch has been reported.
 */
#include "InputState.h"

#include <algorithm>

namespace engine {
namespace {

// First half of the pairs in changed_, so that finger 1, key 1 and button 1 don't block one
// another.
enum Category { kFinger = 0, kKey = 1, kButton = 2 };

// The id later indexes a bitset unchecked, so zero and anything from Key::Count up are refused.
bool ValidKey(int key) { return key > 0 && key < static_cast<int>(Key::Count); }
bool ValidButton(int button) { return button >= 0 && button < 3; }

}  // namespace

InputState& InputState::Get() {
    static InputState state;
    return state;
}

std::vector<InputEvent> InputState::TakeQueued() {
    std::vector<InputEvent> events = std::move(queued_);
    queued_.clear();
    return events;
}

// Carried events are applied before newer ones, which keeps the events of one finger or key in
// order. heldBack_ is emptied first because ApplyEvents may append to it again: down, up, down for
// one key in one frame takes three frames to play out.
void InputState::StartBatch() {
    changed_.clear();
    std::vector<InputEvent> carried = std::move(heldBack_);
    heldBack_.clear();
    ApplyEvents(carried);
}

// keysHeld and mouseHeld stay, as they span frames. Has to run before StartBatch, since carried
// events set these flags.
void InputState::BeginFrameFlags() {
    keysDown.reset();
    keysUp.reset();
    mouseDown.fill(false);
    mouseUp.fill(false);
    backPressed = false;
}

void InputState::ApplyEvents(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) {
        if (!ApplyOne(event)) heldBack_.push_back(event);
    }
}

// Returns false only to have the event retried next frame; one that is invalid or has no effect
// returns true and is dropped.
bool InputState::ApplyOne(const InputEvent& event) {
    auto& changed = changed_;
    using Type = InputEvent::Type;
    const auto finger = std::make_pair(int(kFinger), event.id);
    const auto key = std::make_pair(int(kKey), event.id);
    const auto button = std::make_pair(int(kButton), event.id);
    switch (event.type) {
        case Type::TouchDown:
            if (changed.count(finger)) return false;
            if (FindFinger(event.id)) return true;  // already down: a duplicate report
            fingers_.push_back(Finger{event.id, event.position, event.position, false, false, false});
            usedIds_.insert(event.id);
            changed.insert(finger);
            return true;
        case Type::TouchMove:
            if (changed.count(finger)) return false;
            // Moves don't mark the finger as changed, so several in one batch collapse into the
            // last position, and an up can still follow in the same frame.
            if (Finger* f = FindFinger(event.id); f && !f->ending) f->position = event.position;
            return true;
        case Type::TouchUp:
        case Type::TouchCancel:
            if (changed.count(finger)) return false;
            if (Finger* f = FindFinger(event.id); f && !f->ending) {
                if (event.type == Type::TouchUp) f->position = event.position;
                f->ending = true;
                f->canceled = event.type == Type::TouchCancel;
            }
            changed.insert(finger);
            return true;
        case Type::KeyDown:
        case Type::KeyUp: {
            if (!ValidKey(event.id)) return true;
            if (changed.count(key)) return false;
            const bool down = event.type == Type::KeyDown;
            const auto index = static_cast<size_t>(event.id);
            // A repeat of the current state neither raises a flag nor uses up the key's one change
            // for this frame.
            if (keysHeld[index] == down) return true;
            keysHeld[index] = down;
            (down ? keysDown : keysUp)[index] = true;
            if (down && event.id == static_cast<int>(Key::Escape)) backPressed = true;
            changed.insert(key);
            return true;
        }
        case Type::MouseDown:
        case Type::MouseUp: {
            if (!ValidButton(event.id)) return true;
            if (changed.count(button)) return false;
            const bool down = event.type == Type::MouseDown;
            const auto index = static_cast<size_t>(event.id);
            if (mouseHeld[index] == down) return true;
            mouseHeld[index] = down;
            (down ? mouseDown : mouseUp)[index] = true;
            mousePosition = event.position;
            changed.insert(button);
            return true;
        }
        case Type::MouseMove:
            mousePosition = event.position;
            return true;
        case Type::Back:
            backPressed = true;
            return true;
    }
    return true;
}

void InputState::BuildTouches() {
    touches.clear();
    for (Finger& finger : fingers_) {
        Touch touch;
        touch.fingerId = finger.id;
        touch.position = finger.position;
        // Movement is measured between reports, not events: reported at (10, 10) and now at (14,
        // 10) gives (4, 0) and Moved; with no further event the next frame gives zero and
        // Stationary.
        touch.deltaPosition = finger.reported ? finger.position - finger.lastReported : Vec2{};
        if (!finger.reported) {
            touch.phase = TouchPhase::Began;
        } else if (finger.ending) {
            touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            touch.phase = touch.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        finger.reported = true;
        finger.lastReported = finger.position;
        touches.push_back(touch);
    }
    // A finger reported as ended is gone from the next frame on; its id is free again.
    std::vector<int> gone;
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) gone.push_back(touch.fingerId);
    }
    for (int id : gone) {
        fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }),
                       fingers_.end());
        usedIds_.erase(id);
        ForgetFingerSources(id);
    }
}

// Picks the lowest free id, so 0 and 2 in use gives 1. Reserving it here, before the TouchDown is
// applied, keeps two presses in one frame from sharing an id.
int InputState::AllocateFingerId() {
    int id = 0;
    while (usedIds_.count(id)) ++id;
    usedIds_.insert(id);
    return id;
}

bool InputState::IsFingerLive(int fingerId) const { return usedIds_.count(fingerId) > 0; }

std::vector<int> InputState::LiveFingerIds() const { return {usedIds_.begin(), usedIds_.end()}; }

// The cancels are only queued, so the fingers live on until a later batch. One whose down is still
// queued shows Began first and Canceled a frame later.
void InputState::CancelAllFingers() {
    for (int id : usedIds_) Queue({InputEvent::Type::TouchCancel, id, {}});
    mouseFingerId = -1;
    sdlFingers.clear();
    for (VirtualStick& stick : sticks) stick.ForgetFinger();
}

Vec2 InputState::LastQueuedPosition(int fingerId) const {
    // Searches from newest to oldest: the queue, then held-back events, then the position already
    // applied.
    for (auto it = queued_.rbegin(); it != queued_.rend(); ++it) {
        const bool placesFinger = it->type == InputEvent::Type::TouchDown || it->type == InputEvent::Type::TouchMove;
        if (placesFinger && it->id == fingerId) return it->position;
    }
    for (auto it = heldBack_.rbegin(); it != heldBack_.rend(); ++it) {
        const bool placesFinger = it->type == InputEvent::Type::TouchDown || it->type == InputEvent::Type::TouchMove;
        if (placesFinger && it->id == fingerId) return it->position;
    }
    for (const Finger& finger : fingers_) {
        if (finger.id == fingerId) return finger.position;
    }
    return {};
}

Vec2 InputState::PendingMousePosition() const {
    for (auto it = queued_.rbegin(); it != queued_.rend(); ++it) {
        if (it->type == InputEvent::Type::MouseMove) return it->position;
    }
    return mousePosition;
}

InputState::Finger* InputState::FindFinger(int id) {
    for (Finger& finger : fingers_) {
        if (finger.id == id) return &finger;
    }
    return nullptr;
}

// Without this a source could go on sending events under an id that the next press may receive.
void InputState::ForgetFingerSources(int id) {
    if (mouseFingerId == id) mouseFingerId = -1;
    for (auto it = sdlFingers.begin(); it != sdlFingers.end();) {
        it = it->second == id ? sdlFingers.erase(it) : std::next(it);
    }
    for (VirtualStick& stick : sticks) {
        if (stick.fingerId() == id) stick.ForgetFinger();
    }
}

// Assigning a fresh object drops queued events, fingers and sticks together; only the screen size
// and pad count are carried over.
void InputState::Reset() {
    Vec2 keptScreen = screenSize;
    const int keptPads = gamepadCount;
    *this = InputState();
    screenSize = keptScreen;
    gamepadCount = keptPads;
}

}  // namespace engine
