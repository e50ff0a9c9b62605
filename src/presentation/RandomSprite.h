#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Tumblekin {

// Dresses a menu stick figure in one random look. Entry i of every part list
// belongs to look i; ShadowsOn[i] says whether look i shows the shadow outline.
class RandomSprite : public engine::Component {
public:
    using Sprites = std::vector<std::shared_ptr<engine::Image>>;
    using Renderer = engine::Handle<engine::SpriteRenderer>;
    // Parts of a stick figure: the eleven lists below.
    static constexpr int kPartCount = 11;

    // The part images of every look, one list per body part: entry i of each belongs to look i.
    Sprites Head, Torso1, Torso2, Hand1, Hand2, Arm1, Arm2, Tigh1, Tigh2, Foot1, Foot2;
    // The shadow outline renderer of each part, in the order of the lists above.
    std::vector<Renderer> Shadows;  // one per part, in the order of the lists above
    // One per look, 1 shows the shadows (a list of ints: the content files cannot hold packed bools).
    std::vector<int> ShadowsOn;
    // The figure's eleven part renderers that a look is put on.
    Renderer HeadSprite, Torso1Sprite, Torso2Sprtie, Hand1Sprite, Hand2Sprte, Arm1Sprite, Arm2Sprite, Tigh1Sprite,
        Tigh2Sprite, Foot1Sprite, Foot2Sprite;

    void Start() override;
    const char* TypeName() const override { return "RandomSprite"; }

    // Puts on look `look` (the start draws it at random).
    void Dress(int look);

private:
    // Every part list must carry the look; a short one is reported with its part.
    bool HasLook(int look) const;
};

}  // namespace Tumblekin
