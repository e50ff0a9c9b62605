/*
 * Picks a random look for a stick figure and puts its images on the part renderers and their
 * shadows. Start draws the look and passes it to Dress, which asks HasLook to check every part
 * list before changing anything. A rejected look therefore leaves the figure as it was.
 */
#include "presentation/RandomSprite.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace Tumblekin {
namespace {

// The order must match the lists in HasLook, or the error would name the wrong part.
constexpr std::array<const char*, RandomSprite::kPartCount> kPartNames = {
    "Head", "Torso1", "Torso2", "Hand1", "Hand2", "Arm1", "Arm2", "Tigh1", "Tigh2", "Foot1", "Foot2"};

}  // namespace

void RandomSprite::Start() {
    // Head's length decides how many looks there are to draw from, so an empty list leaves the
    // figure undressed.
    if (Head.empty()) return;
    Dress(engine::Random::Of(engine::Random::Stream::Ui).Range(0, static_cast<int>(Head.size())));
}

bool RandomSprite::HasLook(int look) const {
    const std::array<const Sprites*, kPartCount> lists = {&Head,  &Torso1, &Torso2, &Hand1, &Hand2, &Arm1,
                                                          &Arm2,  &Tigh1,  &Tigh2,  &Foot1, &Foot2};
    for (int part = 0; part < kPartCount; ++part) {
        // Look 2 needs at least three entries. The first list that is too short is logged and ends
        // the check.
        if (static_cast<int>(lists[static_cast<size_t>(part)]->size()) > look) continue;
        engine::Log::Error("RandomSprite on " + gameObject().Path() + ": the list " + kPartNames[static_cast<size_t>(part)] +
                           " has no look " + std::to_string(look));
        return false;
    }
    return true;
}

void RandomSprite::Dress(int look) {
    if (look < 0 || !HasLook(look)) return;
    const size_t index = static_cast<size_t>(look);
    // A look beyond the end of ShadowsOn hides the shadows.
    const bool shadowsShown = index < ShadowsOn.size() && ShadowsOn[index] != 0;
    for (const Renderer& shadow : Shadows)
        if (engine::SpriteRenderer* renderer = shadow.Get()) renderer->SetEnabled(shadowsShown);

    const std::array<std::pair<const Sprites*, const Renderer*>, kPartCount> parts = {{
        {&Head, &HeadSprite}, {&Torso1, &Torso1Sprite}, {&Torso2, &Torso2Sprtie}, {&Hand1, &Hand1Sprite},
        {&Hand2, &Hand2Sprte}, {&Arm1, &Arm1Sprite}, {&Arm2, &Arm2Sprite}, {&Tigh1, &Tigh1Sprite},
        {&Tigh2, &Tigh2Sprite}, {&Foot1, &Foot1Sprite}, {&Foot2, &Foot2Sprite},
    }};
    for (size_t part = 0; part < parts.size(); ++part) {
        // Indexing needs no check here because HasLook has already covered every list.
        const std::shared_ptr<engine::Image>& sprite = (*parts[part].first)[index];
        if (engine::SpriteRenderer* renderer = parts[part].second->Get()) renderer->sprite = sprite;
        // Shadows may be shorter than the part list; the remaining parts then go without a shadow
        // image.
        if (part < Shadows.size())
            if (engine::SpriteRenderer* shadow = Shadows[part].Get()) shadow->sprite = sprite;
    }
}

}  // namespace Tumblekin
