#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Marks an object of the weapon set of a fighter template.
class armurerie : public engine::Component {
public:
    const char* TypeName() const override { return "armurerie"; }
};

}  // namespace Tumblekin
