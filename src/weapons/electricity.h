#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace Tumblekin {

// A field that turns whoever enters it into a rigid, see-through figure: every shape of the
// fighter goes off and every part's rotation is frozen while the field lasts. The figure comes
// back when the field goes out; a fighter left without shapes would fall out of the world.
class electricity : public engine::Component {
public:
    const char* TypeName() const override { return "electricity"; }

    // The fighter that entered the field ("parent stickman"). Run-time state.
    engine::Handle<engine::GameObject> ParentStick;
    // Where the field's sound plays.
    engine::Handle<engine::AudioSource> source;
    // The sound played once per stiffened body.
    std::shared_ptr<engine::AudioClip> PowerAbility1;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnDisable() override;
};

}  // namespace Tumblekin
