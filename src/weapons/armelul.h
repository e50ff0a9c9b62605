#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Marks an object that belongs to a weapon.
class armelul : public engine::Component {
public:
    const char* TypeName() const override { return "armelul"; }
};

}  // namespace Tumblekin
