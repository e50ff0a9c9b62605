#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;
class UIImage;

// Easing curves of the general-purpose tweens, over t in 0..1. The back
// curves overshoot (out-back) or pull back first (in-back) by the standard
// 1.70158 factor.
enum class Ease { Linear, OutBack, InBack, OutQuad, InQuad, InOutQuad };

float Evaluate(Ease ease, float t);

// A running tween, to configure after it starts and to cancel. Copies refer
// to the same tween; a finished or cancelled one ignores every call.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(int id) : id_(id) {}
    int id() const { return id_; }

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // Real time: runs while the game is paused (menus do this).
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    TweenHandle& SetOnComplete(std::function<void()> onComplete);
    TweenHandle& SetOnUpdate(std::function<void(float)> onUpdate);
    void Cancel();
    bool isActive() const;

private:
    int id_ = 0;
};

// Small animations of one value towards a target over a duration. A tween
// reads its start value when it begins (after its delay), writes the eased
// value every frame, ends exactly on the target and then calls its
// completion. Tweens on an object that is destroyed stop silently.
class Tween {
public:
    // The transform's local scale.
    static TweenHandle Scale(GameObject& target, Vec3 to, float duration);
    static TweenHandle Scale(GameObject& target, float to, float duration) { return Scale(target, Vec3{to, to, to}, duration); }
    // A UI image's fillAmount.
    static TweenHandle Fill(UIImage& target, float to, float duration);
    // Any float: `apply` receives the value each frame. Ends with the owner when one is given.
    static TweenHandle Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> apply);

    // Cancels every tween of the object (without completion calls).
    static void Cancel(GameObject& target);
    static void Cancel(TweenHandle handle) { handle.Cancel(); }
    static bool IsTweening(const GameObject& target);
    static int activeCount();
    // Advances every tween (the runner calls it each frame; tests may too).
    static void Advance(float gameSeconds, float realSeconds);
    static void CancelAll();
};

}  // namespace engine
