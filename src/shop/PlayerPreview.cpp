/*
 * Builds and removes the fighter copy shown in the shop. ShowPlayer destroys the former copy,
 * checks the stored selection against the arena's fighter templates, moves the standing spot and
 * instantiates the template there. The handle playerDisplay_ links the calls: ShowPlayer sets it,
 * and the next ShowPlayer or HidePlayer destroys what it refers to.
 */
#include "shop/PlayerPreview.h"

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "fighters/Player.h"
#include "fighters/suiveur.h"
#include "match/CustomGameManager.h"
#include "match/GameBegin.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

constexpr const char* kPlayerSideTag = "blue";

}  // namespace

// A manager without a display, or a display without this component, falls through to the scene
// search.
PlayerPreview* PlayerPreview::Current() {
    if (CustomGameManager* manager = CustomGameManager::Existing())
        if (engine::GameObject* display = manager->playerDisplay.Get())
            if (auto* preview = display->GetComponent<PlayerPreview>()) return preview;
    return engine::FindObjectOfType<PlayerPreview>(true);
}

void PlayerPreview::Awake() { LookUpRectTransform(); }
void PlayerPreview::Start() { LookUpRectTransform(); }

// Does nothing once the handle is set, so Awake, Start and ShowPlayer can each call it in whatever
// order they come.
void PlayerPreview::LookUpRectTransform() {
    if (!rectTransform_) rectTransform_ = GetComponent<engine::RectTransform>();
}

void PlayerPreview::ShowPlayer() {
    gameObject().SetActive(true);
    if (engine::GameObject* old = playerDisplay_.Get()) engine::Destroy(old);
    // Cleared before the checks below, so an early return leaves no handle to the destroyed
    // fighter.
    playerDisplay_ = nullptr;

    GameBegin* arena = GameBegin::instance.Get();
    const int selected = CustomConstants::PlayerSelected;
    // With 3 templates the selections 0 to 2 pass; -1 and 3 end here with a warning and an empty
    // window.
    if (!arena || selected < 0 || selected >= static_cast<int>(arena->Players.size()) ||
        !arena->Players[static_cast<size_t>(selected)]) {
        engine::Log::Warning("PlayerPreview: no fighter template " + std::to_string(selected) + " to show");
        return;
    }
    LookUpRectTransform();
    // The spot moves first because the copy is created as its child.
    PlaceSpotUnderWindow();
    engine::Transform* parent = playerDisplayParent.Get();
    engine::GameObject* copy = engine::Instantiate(*arena->Players[static_cast<size_t>(selected)], parent);
    if (!copy) return;
    copy->tag = kPlayerSideTag;
    // A static body is not moved by gravity or forces, so the head stays put and holds up the
    // parts joined to it.
    if (Player* fighter = copy->GetComponent<Player>())
        if (engine::Rigidbody2D* head = fighter->Head.Get()) head->bodyType = engine::BodyType::Static;
    // A match's health bar and side marker have no place on a shop window.
    for (suiveur* follower : copy->GetComponentsInChildren<suiveur>(true)) follower->gameObject().SetActive(false);
    playerDisplay_ = copy;
}

void PlayerPreview::HidePlayer() {
    if (engine::GameObject* old = playerDisplay_.Get()) engine::Destroy(old);
    playerDisplay_ = nullptr;
    gameObject().SetActive(false);
}

void PlayerPreview::PlaceSpotUnderWindow() const {
    engine::RectTransform* window = rectTransform_.Get();
    engine::Transform* spot = playerDisplayParent.Get();
    const engine::Camera* camera = engine::Camera::main();
    if (!window || !spot || !camera) return;
    const engine::Vec2 screen = window->LocalToScreen().Apply({0.0f, 0.0f});
    const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // Only x and y follow the window; the spot keeps its own z, and so its depth in the scene.
    spot->SetPosition({world.x, world.y, spot->position().z});
}

}  // namespace Tumblekin
