#include "match/CustomGameManager.h"

namespace Tumblekin {

// SEAM (fighters helper): the match helper replaces these bodies with the full match flow.
void CustomGameManager::OnGameOver(bool /*isWin*/) { isGameOver = true; }

void CustomGameManager::StartGamePlay() { gameStarted = true; }

}  // namespace Tumblekin
