#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// A marker kept on some effect objects; it does nothing by itself.
class DestroyOnHit : public engine::Component {
public:
    const char* TypeName() const override { return "DestroyOnHit"; }
};

}  // namespace Tumblekin
