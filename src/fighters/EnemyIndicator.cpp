/*
 * Keeps an arrow on screen for a fighter the camera cannot see. Start copies the arrow into the
 * interface and looks up the camera and the fighter; Update then hides it, or places and turns it
 * with the result of ArrowPlacement. The arrow lives under the game manager's object rather than
 * the fighter's, so OnDestroy has to remove it.
 */
#include "fighters/EnemyIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "match/CustomGameManager.h"

namespace Tumblekin {
namespace {

// Halves in whole pixels: 1081 gives 540.
float Half(float pixels) { return static_cast<float>(static_cast<int>(pixels) / 2); }

}  // namespace

void EnemyIndicator::Start() {
    mainCamera = engine::Camera::main();
    CustomGameManager* manager = CustomGameManager::Existing();
    engine::Transform* interface = manager && manager->transform().childCount() > 0 ? manager->transform().GetChild(0)
                                                                                      : nullptr;
    if (indicatorTemplate && indicatorTemplate->IsReady()) {
        indicatorInstance = engine::Instantiate(*indicatorTemplate, engine::Vec2{0.0f, 0.0f}, 0.0f, interface);
        // Hidden at once so the arrow does not show before Update has placed it.
        Hide();
    }
    player = GetComponentInParent<Player>(true);
}

void EnemyIndicator::Update() {
    engine::GameObject* arrow = indicatorInstance.Get();
    if (!arrow) return;
    CustomGameManager* manager = CustomGameManager::Existing();
    Player* fighter = player.Get();
    barre* bar = fighter ? fighter->healthBar.Get() : nullptr;
    engine::Camera* camera = mainCamera.Get();
    // A fighter without a health bar counts as alive; only a bar at 0 or below hides the arrow.
    if (!manager || !manager->gameStarted || (bar && bar->Hp <= 0.0f) || !camera) {
        Hide();
        return;
    }
    engine::Vec3 position;
    float degrees = 0.0f;
    if (!ArrowPlacement(camera->WorldToScreenPoint(transform().position()), engine::Input::screenSize(), position,
                        degrees)) {
        Hide();
        return;
    }
    arrow->SetActive(true);
    auto* rect = arrow->GetComponent<engine::RectTransform>();
    engine::Transform* parent = arrow->transform().parent();
    auto* parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::Vec2 local{position.x, position.y};
    // If the conversion fails the arrow keeps its last position, but it is still turned below.
    if (rect && parentRect &&
        engine::RectTransform::ScreenPointToLocalPointInRectangle(*parentRect, local, nullptr, local))
        rect->SetAnchoredPosition(local);
    arrow->transform().SetLocalRotation(degrees);
}

bool EnemyIndicator::ArrowPlacement(engine::Vec3 s, engine::Vec2 screen, engine::Vec3& position, float& degrees) {
    const float width = screen.x;
    const float height = screen.y;
    // The bounds are strict, so a point exactly on the border, or with a depth of 0 or less,
    // counts as out of view.
    if (s.z > 0.0f && s.x > 0.0f && s.x < width && s.y > 0.0f && s.y < height) return false;
    engine::Vec3 d{s.x - Half(width), s.y - Half(height), s.z};
    const float length = d.Length();
    // A length near zero would make the division blow up, so the direction becomes the zero
    // vector.
    d = length > 1e-5f ? d * (1.0f / length) : engine::Vec3{};
    const float r = Half(std::min(width, height));
    // The arrow sits on a circle of radius r around the centre, then is clamped to the margin. On
    // 1920 by 1080 a fighter at (2960, 540) with depth 10 puts it near x 1500; one at (960, 2000)
    // would put it near y 1080, cut to 1060 by a margin of 20. Get() gives std::max two plain
    // floats to compare.
    position.x = std::max(std::min(Half(width) + d.x * r, width - kEdgeMargin), kEdgeMargin.Get());
    position.y = std::max(std::min(Half(height) + d.y * r, height - kEdgeMargin), kEdgeMargin.Get());
    position.z = d.z * r;
    // 0 degrees means the fighter is straight to the right, 90 straight up.
    degrees = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    return true;
}

void EnemyIndicator::OnDestroy() {
    if (engine::GameObject* arrow = indicatorInstance.Get()) engine::Destroy(arrow);
}

void EnemyIndicator::Hide() {
    if (engine::GameObject* arrow = indicatorInstance.Get()) arrow->SetActive(false);
}

}  // namespace Tumblekin
