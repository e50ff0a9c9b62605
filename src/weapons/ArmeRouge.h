#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// Marks a side-2 weapon object with its weapon number.
class ArmeRouge : public engine::Component {
public:
    const char* TypeName() const override { return "ArmeRouge"; }

    // The weapon number of this side-2 weapon object ("arme rouge": red weapon).
    int num = 0;
};

}  // namespace Tumblekin
