/*
 * Animates scales, image fills and plain numbers over time. Start queues a state and makes sure a
 * runner component exists; that runner's Update calls Advance, which steps the live states,
 * removes the finished ones and then runs their completions. A TweenHandle works through an id
 * that is looked up on every call, so using it after the tween has ended does nothing. Cancelling
 * by handle or by target only sets done, and the state stays in the list until the next Advance.
 */
#include "engine/ui/Tween.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIImage.h"

namespace engine {

namespace {
constexpr float kBack = 1.70158f;

struct TweenState {
    enum class Kind { Scale, Fill, Value };
    int id = 0;
    Kind kind = Kind::Value;
    Handle<GameObject> target;  // owner; the tween ends with it
    // Tells a tween that never had an owner from one whose owner is gone, since target is empty in
    // both cases.
    bool hasTarget = false;
    Handle<UIImage> image;
    Vec3 fromScale, toScale;
    float from = 0.0f, to = 0.0f;
    bool fromGiven = false;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    bool started = false;
    bool realTime = false;
    bool done = false;
    Ease ease = Ease::Linear;
    std::function<void(float)> apply;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
};

std::vector<std::unique_ptr<TweenState>>& Tweens() {
    // Never destroyed: the runner clears it while the runtime tears down at exit.
    static auto* tweens = new std::vector<std::unique_ptr<TweenState>>();
    return *tweens;
}
int gNextId = 1;

// Drives every tween once per frame from an ordinary Update, so tweens follow
// the frame loop (and its game speed) like any behaviour. It lives on a hidden
// object kept across scene loads; a fresh runtime makes a fresh one.
class TweenRunner : public Component {
public:
    static Handle<TweenRunner>& Instance() {
        static Handle<TweenRunner> runner;
        return runner;
    }
    ~TweenRunner() override { Tween::CancelAll(); }
    void Update() override { Tween::Advance(Time::deltaTime(), Time::unscaledDeltaTime()); }
};

void EnsureRunner() {
    // The handle turns empty when the runner is destroyed, so the next Start builds another.
    if (TweenRunner::Instance()) return;
    GameObject* host = CreateGameObject("TweenRunner");
    DontDestroyOnLoad(host);
    TweenRunner::Instance() = host->AddComponent<TweenRunner>();
}

TweenState* Find(int id) {
    for (auto& tween : Tweens())
        if (tween->id == id && !tween->done) return tween.get();
    return nullptr;
}

TweenState& Start(TweenState::Kind kind, GameObject* owner, float duration) {
    EnsureRunner();
    auto tween = std::make_unique<TweenState>();
    tween->id = gNextId++;
    tween->kind = kind;
    tween->target = owner;
    tween->hasTarget = owner != nullptr;
    tween->duration = std::max(0.0f, duration);
    Tweens().push_back(std::move(tween));
    // The state sits on the heap behind a unique_ptr, so this reference survives the vector
    // growing when a callback starts another tween.
    return *Tweens().back();
}

bool TargetAlive(const TweenState& tween) {
    if (tween.hasTarget && !tween.target) return false;
    // The image is checked apart from its owner, because it can go while the game object lives on.
    if (tween.kind == TweenState::Kind::Fill && !tween.image) return false;
    return true;
}

// Reads the starting point at the first step after the delay, not at creation, so a delayed tween
// picks up from wherever the target is by then. Value tweens got theirs from the caller.
void Begin(TweenState& tween) {
    tween.started = true;
    switch (tween.kind) {
        case TweenState::Kind::Scale: tween.fromScale = tween.target->transform().localScale(); break;
        case TweenState::Kind::Fill: tween.from = tween.image->fillAmount; break;
        case TweenState::Kind::Value: break;
    }
}

void Write(TweenState& tween, float eased) {
    switch (tween.kind) {
        case TweenState::Kind::Scale: {
            const Vec3 a = tween.fromScale, b = tween.toScale;
            tween.target->transform().SetLocalScale(
                {Mathf::LerpUnclamped(a.x, b.x, eased), Mathf::LerpUnclamped(a.y, b.y, eased),
                 Mathf::LerpUnclamped(a.z, b.z, eased)});
            break;
        }
        case TweenState::Kind::Fill:
            // The bar's fill may overshoot with a back ease, but never leaves 0..1.
            tween.image->fillAmount = Mathf::Clamp01(Mathf::LerpUnclamped(tween.from, tween.to, eased));
            break;
        case TweenState::Kind::Value:
            if (tween.apply) tween.apply(Mathf::LerpUnclamped(tween.from, tween.to, eased));
            break;
    }
    // The callback gets the eased fraction, not the interpolated value, and a back ease can take
    // it outside 0..1.
    if (tween.onUpdate) tween.onUpdate(eased);
}

// One tween's frame; true when it has just finished.
bool Step(TweenState& tween, float seconds) {
    if (tween.delay > 0.0f) {
        tween.delay -= seconds;
        if (tween.delay > 0.0f) return false;
        // Time left over after the delay counts towards the motion: 0.1 seconds of delay in a 0.25
        // second frame leaves 0.15 to play.
        seconds = -tween.delay;
        tween.delay = 0.0f;
    }
    if (!tween.started) Begin(tween);
    tween.elapsed += seconds;
    // A zero duration would divide by zero, so such a tween finishes on its first step.
    const float t = tween.duration > 0.0f ? Mathf::Clamp01(tween.elapsed / tween.duration) : 1.0f;
    // The last frame lands exactly on the target, whatever the curve does.
    Write(tween, t >= 1.0f ? 1.0f : Evaluate(tween.ease, t));
    return t >= 1.0f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutBack: {
            // Shifting by one makes the curve end at 1 with u at 0; half way, u is -0.5 and the
            // result is about 1.09, past the target before settling back.
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        // Dips below 0 before rising: t of 0.5 gives about -0.09.
        case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InQuad: return t * t;
        // The halves meet at 0.5; t of 0.25 gives 0.125 and 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenState* tween = Find(id_)) tween->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Step tests the delay first, so setting one on a moving tween pauses it for that long.
    if (TweenState* tween = Find(id_)) tween->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (TweenState* tween = Find(id_)) tween->realTime = ignore;
    return *this;
}

TweenHandle& TweenHandle::SetOnComplete(std::function<void()> onComplete) {
    if (TweenState* tween = Find(id_)) tween->onComplete = std::move(onComplete);
    return *this;
}

TweenHandle& TweenHandle::SetOnUpdate(std::function<void(float)> onUpdate) {
    if (TweenState* tween = Find(id_)) tween->onUpdate = std::move(onUpdate);
    return *this;
}

void TweenHandle::Cancel() {
    // A tween cancelled between frames leaves its target at the value last written and skips
    // onComplete.
    if (TweenState* tween = Find(id_)) tween->done = true;
}

bool TweenHandle::isActive() const { return Find(id_) != nullptr; }

TweenHandle Tween::Scale(GameObject& target, Vec3 to, float duration) {
    TweenState& tween = Start(TweenState::Kind::Scale, &target, duration);
    tween.toScale = to;
    return TweenHandle(tween.id);
}

TweenHandle Tween::Fill(UIImage& target, float to, float duration) {
    // Owning the tween by the image's game object lets Cancel and IsTweening find it.
    TweenState& tween = Start(TweenState::Kind::Fill, &target.gameObject(), duration);
    tween.image = &target;
    tween.to = to;
    return TweenHandle(tween.id);
}

TweenHandle Tween::Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> apply) {
    TweenState& tween = Start(TweenState::Kind::Value, owner, duration);
    tween.from = from;
    tween.to = to;
    tween.fromGiven = true;
    tween.apply = std::move(apply);
    return TweenHandle(tween.id);
}

void Tween::Cancel(GameObject& target) {
    for (auto& tween : Tweens())
        if (tween->hasTarget && tween->target.Get() == &target) tween->done = true;
}

bool Tween::IsTweening(const GameObject& target) {
    for (auto& tween : Tweens())
        if (!tween->done && tween->hasTarget && tween->target.Get() == &target) return true;
    return false;
}

int Tween::activeCount() {
    int count = 0;
    for (auto& tween : Tweens()) count += tween->done ? 0 : 1;
    return count;
}

void Tween::Advance(float gameSeconds, float realSeconds) {
    auto& tweens = Tweens();
    // Completions may start new tweens (a bar that grows, then settles); those
    // begin on the next frame.
    const size_t running = tweens.size();
    std::vector<std::function<void()>> completions;
    for (size_t i = 0; i < running; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.done) continue;
        if (!TargetAlive(tween)) {
            tween.done = true;
            continue;
        }
        if (Step(tween, tween.realTime ? realSeconds : gameSeconds)) {
            tween.done = true;
            // Moved out because the state is erased before the callbacks run; by then the loop is
            // over, so a completion can start or cancel tweens without disturbing it.
            if (tween.onComplete) completions.push_back(std::move(tween.onComplete));
        }
    }
    std::erase_if(tweens, [](const std::unique_ptr<TweenState>& tween) { return tween->done; });
    for (auto& completion : completions) completion();
}

// Drops everything at once without running completions.
void Tween::CancelAll() { Tweens().clear(); }

}  // namespace engine
