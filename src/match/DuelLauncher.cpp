/*
 * Switches the running game to the duel scene that DuelMatch names.
 */
#include "match/DuelLauncher.h"

#include "engine/core/Runtime.h"
#include "match/DuelMatch.h"

namespace Tumblekin {

void DuelLauncher::OpenDuel() { engine::Runtime::Get().LoadScene(DuelMatch::kDuelScene); }

}  // namespace Tumblekin
