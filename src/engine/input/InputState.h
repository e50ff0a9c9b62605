#pragma once

#include <array>
#include <bitset>
#include <map>
#include <set>
#include <vector>

#include "engine/input/InputEvent.h"
#include "VirtualStick.h"
#include "engine/input/Input.h"

namespace engine {

// Everything Input reports, and the queue of events waiting for the next
// frame. One per process (the player has one pair of hands).
class InputState {
public:
    static InputState& Get();

    // Sources queue events; the frame start applies them.
    void Queue(const InputEvent& event) { queued_.push_back(event); }
    // Takes the events queued since the last frame.
    std::vector<InputEvent> TakeQueued();
    void DiscardQueued() { queued_.clear(); }
    // A frame's batch starts with the events held back by the previous frame.
    // Within a batch, an event for a finger, key or button that already
    // changed waits for the next frame, so a press and release between two
    // frames still shows Began, then Ended.
    void StartBatch();
    void ApplyEvents(const std::vector<InputEvent>& events);
    // Turns the fingers into this frame's Touch records and drops the ended ones.
    void BuildTouches();
    void BeginFrameFlags();  // clears the per-frame key, button and back flags

    int AllocateFingerId();
    bool IsFingerLive(int fingerId) const;
    std::vector<int> LiveFingerIds() const;
    void CancelAllFingers();
    // Where a finger or the mouse will be once the queued events are applied.
    Vec2 LastQueuedPosition(int fingerId) const;
    Vec2 PendingMousePosition() const;  // queues a cancel for every finger and forgets the sources' fingers

    // Source-side finger bookkeeping (mouse and SDL fingers map to fingerIds).
    int mouseFingerId = -1;
    std::map<long long, int> sdlFingers;  // SDL (touch device, finger) -> fingerId
    std::array<VirtualStick, 2> sticks;
    std::array<Vec2, 2> scriptedStickDirection{};

    // Read by Input.
    std::vector<Touch> touches;
    std::bitset<static_cast<size_t>(Key::Count)> keysHeld, keysDown, keysUp;
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    Vec2 mousePosition;
    bool backPressed = false;
    int gamepadCount = 0;
    Vec2 padStick;             // the first pad's left stick this frame, for menus
    float wheel = 0.0f;        // this frame's wheel turn
    float wheelQueued = 0.0f;  // turned since the last frame started
    Vec2 screenSize{1280.0f, 720.0f};

    void Reset();

private:
    struct Finger {
        int id = 0;
        Vec2 position;
        Vec2 lastReported;
        bool reported = false;
        bool ending = false;
        bool canceled = false;
    };
    Finger* FindFinger(int id);
    void ForgetFingerSources(int id);
    bool ApplyOne(const InputEvent& event);

    std::vector<InputEvent> queued_;
    std::vector<InputEvent> heldBack_;
    std::set<std::pair<int, int>> changed_;  // (kind, id) changed in this frame's batch
    std::vector<Finger> fingers_;  // press order
    std::set<int> usedIds_;
};

}  // namespace engine
