#pragma once

#include "match/CustomGameManager.h"

namespace Tumblekin {

// Map hazards stay still until the fighters are released; with no game manager there is no match.
inline bool MatchHasStarted() {
    const CustomGameManager* manager = CustomGameManager::Existing();
    return manager && manager->gameStarted;
}

}  // namespace Tumblekin
