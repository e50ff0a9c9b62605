#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Marks an object of the shop's skin set; it carries no behaviour.
class skin : public engine::Component {
public:
    const char* TypeName() const override { return "skin"; }
};

}  // namespace Tumblekin
