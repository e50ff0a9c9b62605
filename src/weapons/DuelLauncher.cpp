/*
 * Opens the duel by loading the scene that DuelMatch names.
 */
#include "weapons/DuelLauncher.h"

#include "engine/core/Runtime.h"
#include "weapons/DuelMatch.h"

namespace Tumblekin {

void DuelLauncher::OpenDuel() { engine::Runtime::Get().LoadScene(DuelMatch::kDuelScene); }

}  // namespace Tumblekin
