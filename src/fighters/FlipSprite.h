#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// A marker on fighter parts; it has no behaviour of its own.
class FlipSprite : public engine::Component {
public:
    const char* TypeName() const override { return "FlipSprite"; }
};

}  // namespace Tumblekin
