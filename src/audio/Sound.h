#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Marks an object as one of the game's sound-effect objects; it has no behaviour.
class Sound : public engine::Component {
public:
    const char* TypeName() const override { return "Sound"; }
};

}  // namespace Tumblekin
