#include "match/LoadSceneManager.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"

namespace Tumblekin {
namespace {

const engine::ComponentRegistration<LoadSceneManager> kLoadSceneManager("LoadSceneManager", [](auto& f) {
    f.Field("delay", &LoadSceneManager::delay).Field("sceneName", &LoadSceneManager::sceneName);
});

}  // namespace

void LoadSceneManager::Start() { StartCoroutine(LoadAfterDelay()); }

engine::Routine LoadSceneManager::LoadAfterDelay() {
    co_await engine::WaitForSeconds(delay);
    engine::Runtime::Get().LoadSceneAsync(sceneName);
}

}  // namespace Tumblekin
