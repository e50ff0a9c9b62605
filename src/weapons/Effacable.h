#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Marks the weapon templates of the human fighter's lists.
class Effacable : public engine::Component {
public:
    const char* TypeName() const override { return "Effacable"; }
};

}  // namespace Tumblekin
