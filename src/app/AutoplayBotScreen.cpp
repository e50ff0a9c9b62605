#include "app/AutoplayBotScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "fighters/Player.h"
#include "fighters/RightJoystickTouchContoller.h"

namespace Tumblekin {
namespace {

const char* const kSightPaths[] = {
    "GameManager/Canvas/MainMenu", "GameManager/Canvas/YouWinImg", "GameManager/Canvas/Win",
    "GameManager/Canvas/YouLoseImg", "GameManager/Canvas/Lose", "GameManager/Canvas/Survival",
};
static_assert(std::size(kSightPaths) == static_cast<size_t>(AutoplayBotScreen::Sight::Count));

// On the screen now: alive, switched on, and not on its way out at the end of this frame.
bool Shown(const engine::GameObject& object) { return object.activeInHierarchy() && !object.IsDestroying(); }
bool Shown(const engine::Component& component) { return Shown(component.gameObject()); }

// Root first, then each name down the path, whether switched on or not: being shown is asked later.
std::vector<engine::Handle<engine::GameObject>> Resolve(std::string_view path) {
    std::vector<engine::Handle<engine::GameObject>> found;
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (engine::GameObject* root : engine::Runtime::Get().Roots()) {
        if (root->name != rootName || root->IsDestroying()) continue;
        if (slash == std::string_view::npos) {
            found.emplace_back(root);
        } else if (engine::Transform* t = root->transform().Find(path.substr(slash + 1))) {
            found.emplace_back(&t->gameObject());
        }
    }
    return found;
}

// Keeps the component when it is a T; false when it is not.
template <class T> bool Keep(engine::Component& component, std::vector<engine::Handle<T>>& handles) {
    T* typed = component.As<T>();
    if (typed) handles.emplace_back(typed);
    return typed != nullptr;
}

}  // namespace

void AutoplayBotScreen::Refresh() {
    const int load = engine::Runtime::Get().SceneLoadCount();
    if (load != sceneLoad_) {
        sceneLoad_ = load;
        ResolveSights();
        framesToScan_ = 0;
    }
    if (--framesToScan_ <= 0) {
        Scan();
        framesToScan_ = kFramesBetweenScans;
    }
}

void AutoplayBotScreen::ResolveSights() {
    for (int i = 0; i < static_cast<int>(Sight::Count); ++i) sights_[i] = Resolve(kSightPaths[i]);
}

namespace {

// The shown objects only: a switched-off object hides everything below it, and most of the
// scene (every fighter's stowed arsenal, the closed panels) is switched off.
void CollectShown(engine::GameObject& object, std::vector<engine::GameObject*>& shown) {
    if (!object.activeInHierarchy()) return;
    if (Shown(object)) shown.push_back(&object);
    for (engine::Transform* child : object.transform().children()) CollectShown(child->gameObject(), shown);
}

}  // namespace

void AutoplayBotScreen::Scan() {
    // One walk over the scene for all three kinds: the scan runs every few frames.
    buttons_.clear();
    fighters_.clear();
    sticks_.clear();
    shown_.clear();
    for (engine::GameObject* root : engine::Runtime::Get().Roots()) CollectShown(*root, shown_);
    // In the order the objects were made, as a walk over the whole scene would meet them.
    std::sort(shown_.begin(), shown_.end(),
              [](const engine::GameObject* a, const engine::GameObject* b) { return a->creationOrder() < b->creationOrder(); });
    for (engine::GameObject* object : shown_) {
        for (auto& component : object->Components()) {
            if (component->IsDestroying()) continue;
            (void)(Keep(*component, buttons_) || Keep(*component, fighters_) || Keep(*component, sticks_));
        }
    }
    // A result image made after the load (or a manager that came back) is picked up here too.
    for (int i = 0; i < static_cast<int>(Sight::Count); ++i) {
        bool alive = !sights_[i].empty();
        for (auto& handle : sights_[i]) alive = alive && handle.Get();
        if (!alive) sights_[i] = Resolve(kSightPaths[i]);
    }
}

bool AutoplayBotScreen::Visible(Sight sight) const {
    for (const auto& handle : sights_[static_cast<int>(sight)])
        if (const engine::GameObject* object = handle.Get(); object && Shown(*object)) return true;
    return false;
}

engine::Button* AutoplayBotScreen::VisibleButton(std::string_view name, bool interactable) const {
    for (const auto& handle : buttons_) {
        engine::Button* button = handle.Get();
        if (button && Shown(*button) && button->gameObject().name == name && (!interactable || button->IsInteractable()))
            return button;
    }
    return nullptr;
}

std::vector<engine::Button*> AutoplayBotScreen::VisibleButtons() const {
    std::vector<engine::Button*> shown;
    for (const auto& handle : buttons_)
        if (engine::Button* button = handle.Get(); button && Shown(*button)) shown.push_back(button);
    return shown;
}

std::vector<Player*> AutoplayBotScreen::Fighters() const {
    std::vector<Player*> shown;
    for (const auto& handle : fighters_)
        if (Player* fighter = handle.Get(); fighter && Shown(*fighter)) shown.push_back(fighter);
    return shown;
}

bool AutoplayBotScreen::AnyFighter() const {
    for (const auto& handle : fighters_)
        if (Player* fighter = handle.Get(); fighter && Shown(*fighter) && fighter->enabled()) return true;
    return false;
}

RightJoystickTouchContoller* AutoplayBotScreen::Stick() const {
    for (const auto& handle : sticks_)
        if (auto* stick = handle.Get(); stick && Shown(*stick) && stick->enabled()) return stick;
    return nullptr;
}

}  // namespace Tumblekin
