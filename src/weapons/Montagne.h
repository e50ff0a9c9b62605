#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Tumblekin {

// The ice-cream mountain: from nothing it swells each step toward `Maxtaille` × `rationGrossi`,
// wider or narrower by `rationTaille`.
class Montagne : public engine::Component {
public:
    const char* TypeName() const override { return "Montagne"; }

    // The mountain's height this step, from 0 toward Maxtaille × rationGrossi ("taille": size). Units: scale.
    float taille = 0.0f;
    // Growth per step before the slow-down; the mountain ends at Maxtaille × rationGrossi. Units: scale.
    float Maxtaille = 0.5f;
    // Play the mountain's sound when it appears.
    bool HasSound = false;
    // Height over width: the width is taille / rationTaille.
    float rationTaille = 1.0f;
    // How many times Maxtaille the mountain grows to (also how slowly it gets there).
    float rationGrossi = 4.0f;
    // Where the mountain's sound plays; the arena's shared one.
    engine::Handle<engine::AudioSource> source;
    // The sound of the mountain rising.
    std::shared_ptr<engine::AudioClip> PowerAbility;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
