#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Tumblekin {

// The live preview of the player's fighter in the shop: a fresh copy of the chosen character,
// hanging from a pinned head, so it always wears the current weapon, skin and colour. The game
// manager holds it as `playerDisplay`.
class PlayerPreview : public engine::Component {
public:
    const char* TypeName() const override { return "PlayerPreview"; }

    // Where the preview fighter stands. With a layout rectangle on this object, the spot is moved
    // to the point of the world seen under the rectangle's pivot, so the fighter stands in the
    // shop's window whatever the screen's shape.
    engine::Handle<engine::Transform> playerDisplayParent;

    void Awake() override;
    void Start() override;

    // Replaces the preview fighter by a copy built from the current selections.
    void ShowPlayer();
    void HidePlayer();

    engine::GameObject* shownFighter() const { return playerDisplay_.Get(); }

    // The game manager's `playerDisplay`, or else the one in the scene (also inactive); null if none.
    static PlayerPreview* Current();

private:
    void LookUpRectTransform();
    void PlaceSpotUnderWindow() const;

    engine::Handle<engine::GameObject> playerDisplay_;
    engine::Handle<engine::RectTransform> rectTransform_;
};

}  // namespace Tumblekin
