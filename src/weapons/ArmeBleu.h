#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Marks a side-1 weapon object with its weapon number.
class ArmeBleu : public engine::Component {
public:
    const char* TypeName() const override { return "ArmeBleu"; }

    // The weapon number of this side-1 weapon object ("arme bleue": blue weapon).
    int num = 0;
};

}  // namespace Tumblekin
