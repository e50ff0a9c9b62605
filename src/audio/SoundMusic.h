#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Marks an object as a music object; it has no behaviour.
class SoundMusic : public engine::Component {
public:
    const char* TypeName() const override { return "SoundMusic"; }
};

}  // namespace Tumblekin
