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

    float taille = 0.0f;
    float Maxtaille = 0.5f;
    bool HasSound = false;
    float rationTaille = 1.0f;
    float rationGrossi = 4.0f;
    engine::Handle<engine::AudioSource> source;
    std::shared_ptr<engine::AudioClip> PowerAbility;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
};

}  // namespace Tumblekin
