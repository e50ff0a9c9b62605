#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}

namespace Tumblekin {

// Keeps a looping sound from outliving the object that shows it (a hidden panel stays silent).
class SoundBeat : public engine::Component {
public:
    // The looping source stopped when this object is hidden or removed.
    engine::Handle<engine::AudioSource> source;

    void OnDisable() override;
    const char* TypeName() const override { return "SoundBeat"; }
};

}  // namespace Tumblekin
