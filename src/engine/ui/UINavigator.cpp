#include "engine/ui/UINavigator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace engine {
namespace {

struct FocusState {
    Handle<Button> button;
    Handle<UIImage> outlined;
    Color savedOutline = Color::Clear();
    float savedWidth = 0.0f;
    bool arrows = true;
    // The pad's left stick, held like an arrow key with key repeat.
    Vec2 stickDirection;        // the step it is giving, zero while it rests
    float stickWait = 0.0f;     // real seconds until it steps again
    bool stickBlocked = false;  // held when the menu came up: it waits for the middle first
};

FocusState& State() {
    static FocusState state;
    return state;
}

const Color kFocusOutline{1.0f, 0.86f, 0.2f, 1.0f};

Vec2 CentreOf(const Button& button) {
    auto* rect = button.GetComponent<RectTransform>();
    return rect ? rect->GetScreenRect().Center() : Vec2{};
}

bool Within(const GameObject* hit, const GameObject& button) {
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &button) return true;
    return false;
}

// A button a press could reach: shown, interactable and not covered by something on top.
bool Reachable(const Button& button) {
    if (!button.enabled() || !button.gameObject().activeInHierarchy() || !button.IsInteractable()) return false;
    if (!button.GetComponent<RectTransform>()) return false;
    return Within(EventSystem::Raycast(CentreOf(button)), button.gameObject());
}

std::vector<Button*> Candidates() {
    std::vector<Button*> reachable;
    for (Button* button : Runtime::Get().FindObjectsOfType<Button>())
        if (Reachable(*button)) reachable.push_back(button);
    return reachable;
}

void RemoveOutline() {
    FocusState& state = State();
    if (UIImage* image = state.outlined.Get()) {
        image->outlineColor = state.savedOutline;
        image->outlineWidth = state.savedWidth;
    }
    state.outlined.Reset();
}

void PutOutline(Button& button) {
    FocusState& state = State();
    auto* image = dynamic_cast<UIImage*>(button.targetGraphic.Get());
    if (!image) image = button.GetComponent<UIImage>();
    if (!image) return;
    state.outlined = image;
    state.savedOutline = image->outlineColor;
    state.savedWidth = image->outlineWidth;
    image->outlineColor = kFocusOutline;
    image->outlineWidth = std::max(UINavigator::kOutlineWidth, image->outlineWidth);
}

// The first focus lands on the main action: the largest button, the one nearer the middle of
// the screen among equals.
Button* MainAction(const std::vector<Button*>& candidates) {
    const Vec2 middle = Input::screenSize() * 0.5f;
    Button* best = nullptr;
    float bestArea = 0.0f, bestDistance = 0.0f;
    for (Button* button : candidates) {
        const Rect rect = button->GetComponent<RectTransform>()->GetScreenRect();
        const float area = rect.width * rect.height;
        const float distance = (rect.Center() - middle).SqrLength();
        if (!best || area > bestArea * 1.05f || (area >= bestArea * 0.95f && distance < bestDistance)) {
            best = button;
            bestArea = area;
            bestDistance = distance;
        }
    }
    return best;
}

// The nearest button in the direction, preferring those straight ahead over those to the side.
Button* NextInDirection(Button& from, Vec2 direction, const std::vector<Button*>& candidates) {
    const Vec2 origin = CentreOf(from);
    const Vec2 side{-direction.y, direction.x};
    Button* best = nullptr;
    float bestScore = 0.0f;
    for (Button* button : candidates) {
        if (button == &from) continue;
        const Vec2 offset = CentreOf(*button) - origin;
        const float along = offset.x * direction.x + offset.y * direction.y;
        const float across = std::fabs(offset.x * side.x + offset.y * side.y);
        if (along <= 1.0f) continue;
        const float score = along + 2.0f * across;
        if (!best || score < bestScore) {
            best = button;
            bestScore = score;
        }
    }
    return best;
}

// Reading order: rows from the top, then left to right.
Button* NextInReadingOrder(Button* from, const std::vector<Button*>& candidates, bool backwards) {
    std::vector<Button*> ordered = candidates;
    std::sort(ordered.begin(), ordered.end(), [](Button* a, Button* b) {
        const Vec2 pa = CentreOf(*a), pb = CentreOf(*b);
        if (std::fabs(pa.y - pb.y) > 20.0f) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    if (ordered.empty()) return nullptr;
    auto it = std::find(ordered.begin(), ordered.end(), from);
    if (it == ordered.end()) return ordered.front();
    const long n = static_cast<long>(ordered.size());
    const long index = (it - ordered.begin() + (backwards ? n - 1 : 1)) % n;
    return ordered[static_cast<size_t>(index)];
}

Vec2 ArrowPressed() {
    if (Input::GetKeyDown(Key::Up)) return {0.0f, 1.0f};
    if (Input::GetKeyDown(Key::Down)) return {0.0f, -1.0f};
    if (Input::GetKeyDown(Key::Left)) return {-1.0f, 0.0f};
    if (Input::GetKeyDown(Key::Right)) return {1.0f, 0.0f};
    return {};
}

// A thumb must push the stick past half way to step, and let it back under a third to stop, so
// a stick that drifts or wobbles near the edge of the dead zone does not flicker the focus.
constexpr float kStickPush = 0.5f;
constexpr float kStickLetGo = 0.3f;
// As a held arrow key repeats: one step at once, the next after a pause, then steadily.
constexpr float kStickFirstRepeat = 0.4f;
constexpr float kStickRepeat = 0.15f;

Vec2 StickAxis(Vec2 stick) {
    if (std::fabs(stick.x) >= std::fabs(stick.y)) return {stick.x > 0.0f ? 1.0f : -1.0f, 0.0f};
    return {0.0f, stick.y > 0.0f ? 1.0f : -1.0f};
}

// The step the pad's stick gives this frame, if any. While the arrows do not navigate (a fight
// steers with the same stick) it gives none, and a stick still held when they come back must
// return to the middle first, so the push that ended a fight does not also move the menu.
Vec2 StickStep(bool navigating) {
    FocusState& state = State();
    const Vec2 stick = Input::gamepadStick();
    const float length = stick.Length();
    const bool resting = length < (state.stickDirection == Vec2{} ? kStickPush : kStickLetGo);
    if (resting || !navigating || state.stickBlocked) {
        if (length < kStickLetGo) state.stickBlocked = false;
        else if (!navigating) state.stickBlocked = true;
        state.stickDirection = {};
        return {};
    }
    const Vec2 direction = StickAxis(stick);
    if (!(direction == state.stickDirection)) {
        state.stickDirection = direction;
        state.stickWait = kStickFirstRepeat;
        return direction;
    }
    state.stickWait -= Time::unscaledDeltaTime();
    if (state.stickWait > 0.0f) return {};
    state.stickWait = std::max(0.0f, state.stickWait + kStickRepeat);
    return direction;
}

bool AnyTouchBegan() {
    for (const Touch& touch : Input::touches())
        if (touch.phase == TouchPhase::Began) return true;
    return false;
}

}  // namespace

void UINavigator::SetArrowNavigation(bool enabled) { State().arrows = enabled; }
bool UINavigator::arrowNavigation() { return State().arrows; }

Button* UINavigator::focused() { return State().button.Get(); }

void UINavigator::Focus(Button* button) {
    if (button == focused()) return;
    RemoveOutline();
    State().button = button;
    if (button) PutOutline(*button);
}

void UINavigator::ClearFocus() { Focus(nullptr); }

void UINavigator::Reset() {
    const bool arrows = State().arrows;
    State() = FocusState{};
    State().arrows = arrows;
}

void UINavigator::Update() {
    // A pointer takes over from the keys; a focus that went out of reach goes too.
    if (AnyTouchBegan()) ClearFocus();
    if (Button* current = focused(); current && !Reachable(*current)) ClearFocus();

    const Vec2 stick = StickStep(arrowNavigation());
    Vec2 arrow = arrowNavigation() ? ArrowPressed() : Vec2{};
    if (arrow == Vec2{}) arrow = stick;
    const bool tab = Input::GetKeyDown(Key::Tab);
    const bool press = Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Space);
    if (arrow == Vec2{} && !tab && !press) return;

    if (press) {
        if (Button* current = focused()) current->Click();
        return;
    }
    const std::vector<Button*> candidates = Candidates();
    Button* current = focused();
    if (tab) {
        const bool backwards = Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
        Focus(NextInReadingOrder(current, candidates, backwards));
    } else if (!current) {
        Focus(MainAction(candidates));
    } else if (Button* next = NextInDirection(*current, arrow, candidates)) {
        Focus(next);
    }
}

}  // namespace engine
