#include "match/LoadingFirst.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/UIText.h"
#include "match/transitionInScene.h"

namespace Tumblekin {
namespace {

// A background load holds here until the scene may activate.
constexpr float kLoadedProgress = 0.9f;

}  // namespace

void LoadingFirst::Start() {
    if (loadOnStart) LoadingScene();
}

void LoadingFirst::LoadingScene() { StartCoroutine(LoadWithProgress()); }

std::string LoadingFirst::PercentText(float progress) {
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    return std::to_string(static_cast<int>(std::floor(clamped * 100.0f))) + "%";
}

engine::Routine LoadingFirst::LoadWithProgress() {
    co_await engine::WaitForSeconds(delay);
    if (engine::UIText* text = loadingBar.Get()) text->gameObject().SetActive(true);
    auto operation = engine::Runtime::Get().LoadSceneAsync(scene);
    if (fadeOut.Get()) operation->allowSceneActivation = false;
    bool blackShown = false;  // the covered screen has been drawn once
    while (operation->progress() < 1.0f && !operation->isDone()) {
        ShowProgress(operation->progress());
        if (!operation->allowSceneActivation && operation->progress() >= kLoadedProgress) {
            transitionInScene* fade = fadeOut.Get();
            if (fade && !fade->gameObject().activeSelf()) fade->gameObject().SetActive(true);
            if (!fade || blackShown) operation->allowSceneActivation = true;
            blackShown = fade && fade->FullyCovered();
        }
        co_await engine::NextFrame();
    }
    // The new scene replaces this one when it activates; the loader has nothing left to do.
    operation->allowSceneActivation = true;
    engine::Destroy(&gameObject());
}

void LoadingFirst::ShowProgress(float progress) {
    if (engine::UIText* text = loadingBar.Get()) text->SetText(PercentText(progress));
}

}  // namespace Tumblekin
