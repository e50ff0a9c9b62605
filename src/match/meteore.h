#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Marks a meteor of the meteor shower; the meteor itself is plain physics and art.
class meteore : public engine::Component {
public:
    const char* TypeName() const override { return "meteore"; }
};

}  // namespace Tumblekin
