#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// A marker on fighter parts; it has no behaviour of its own.
class Articulation : public engine::Component {
public:
    const char* TypeName() const override { return "Articulation"; }
};

}  // namespace Tumblekin
