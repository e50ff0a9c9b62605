#pragma once

#include "engine/core/Component.h"

namespace Tumblekin {

// SEAM (fighters helper): a defeat zone of the map as far as the health bars need it. The match
// helper owns this file and completes it (the zone's contact rule).
class endgame : public engine::Component {
public:
    const char* TypeName() const override { return "endgame"; }

    bool STOP = false;  // the match is decided: the zone kills nobody any more
};

}  // namespace Tumblekin
