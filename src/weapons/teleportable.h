#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Marks a body that a portal moves whole, and that teleports, shocks and freezes leave alone.
class teleportable : public engine::Component {
public:
    const char* TypeName() const override { return "teleportable"; }
};

}  // namespace Tumblekin
