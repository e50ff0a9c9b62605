/*
 * Start launches a coroutine that waits, then reads sceneName, so a change during the pause still
 * counts.
 */
#include "match/LoadSceneManager.h"

#include "engine/core/Runtime.h"

namespace Tumblekin {

void LoadSceneManager::Start() { StartCoroutine(LoadAfterDelay()); }

engine::Routine LoadSceneManager::LoadAfterDelay() {
    co_await engine::WaitForSeconds(delay);
    engine::Runtime::Get().LoadSceneAsync(sceneName);
}

}  // namespace Tumblekin
