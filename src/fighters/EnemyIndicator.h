#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/Tuned.h"

namespace engine {
class Camera;
class GameObject;
class Template;
}  // namespace engine

namespace Tumblekin {

class Player;

// An arrow at the screen edge pointing towards a fighter that is out of view.
class EnemyIndicator : public engine::Component {
public:
    const char* TypeName() const override { return "EnemyIndicator"; }

    // The arrow copied into the interface on start.
    std::shared_ptr<engine::Template> indicatorTemplate;
    // The arrow made from indicatorTemplate; hidden while the fighter is in view.
    engine::Handle<engine::GameObject> indicatorInstance;
    // The camera whose view the arrow keeps to, found on start.
    engine::Handle<engine::Camera> mainCamera;
    // The fighter the arrow points at, found among this object's parents.
    engine::Handle<Player> player;

    // Gap between the arrow and the screen edge. Units: screen pixels.
    static inline const Tuned<float> kEdgeMargin{"fighters", "EnemyIndicator", "edgeMargin", 20.0f};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Where the arrow goes for a fighter at screen point s (pixels, z the depth); false while the
    // fighter is in view.
    static bool ArrowPlacement(engine::Vec3 s, engine::Vec2 screen, engine::Vec3& position, float& degrees);

private:
    void Hide();
};

}  // namespace Tumblekin
