#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Marks an object of the shop's skin presentation; it carries no behaviour.
class skinPres : public engine::Component {
public:
    const char* TypeName() const override { return "skinPres"; }
};

}  // namespace Tumblekin
