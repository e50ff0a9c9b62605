/*
 * Follows the start of the game through its scenes: consent form, loader, main menu. The real
 * scenes are loaded and run frame by frame, with the active scene's name telling when one has
 * handed over to the next. Waiting loops have an upper limit, so a hand-over that never comes
 * fails a check instead of hanging the run. The screen fades are watched through the opacity of
 * the images they paint.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "match/LoadSceneManager.h"
#include "match/LoadingFirst.h"
#include "match/MatchSceneFixture.h"
#include "match/TransisionScene.h"
#include "match/transitionInScene.h"
#include "services/ConsentService.h"

namespace Tumblekin {
namespace {

// Progress is clamped to 0..1 and the fraction of a percent is dropped, not rounded: 0.426 gives
// 42%, and 1.7 gives 100%.
TEST(LoadingPercent, ShowsTheWholePercentOfTheClampedProgress) {
    EXPECT_EQ(LoadingFirst::PercentText(0.426f), "42%");
    EXPECT_EQ(LoadingFirst::PercentText(0.0f), "0%");
    EXPECT_EQ(LoadingFirst::PercentText(1.0f), "100%");
    EXPECT_EQ(LoadingFirst::PercentText(1.7f), "100%");
    EXPECT_EQ(LoadingFirst::PercentText(-0.2f), "0%");
}

class StartupLoader : public MatchScene {};

TEST_F(StartupLoader, WaitsThenCountsUpAndOpensTheMainMenu) {
    ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow("Loader"));
    LoadingFirst* loader = engine::FindObjectOfType<LoadingFirst>();
    ASSERT_NE(loader, nullptr);
    engine::UIText* percent = loader->loadingBar.Get();
    ASSERT_NE(percent, nullptr);
    EXPECT_FALSE(percent->gameObject().activeSelf()) << "hidden while the loader waits";

    // Stops a tenth of a second short of the loader's delay, when neither the percentage nor the
    // main scene may have appeared.
    Seconds(loader->delay - 0.1);
    EXPECT_EQ(engine::Runtime::Get().ActiveSceneName(), "Loader");
    EXPECT_FALSE(percent->gameObject().activeSelf());

    std::vector<std::string> shown;
    for (int i = 0; i < 60 && engine::Runtime::Get().ActiveSceneName() == "Loader"; ++i) {
        Frames(1);
        // The frame just run may have opened the main scene and taken the text with it, so the
        // scene name is tested before the text is touched.
        if (engine::Runtime::Get().ActiveSceneName() == "Loader" && percent->gameObject().activeSelf())
            shown.push_back(percent->text);
    }
    EXPECT_EQ(engine::Runtime::Get().ActiveSceneName(), "Main");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().back(), '%');
    Frames(2);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Manager()->currentGameMode, Constants::MainMenu);
}

// What the player sees of the screen fade: the opacity of the full-screen image it paints.
float ShownOpacity(const engine::Component* fade) {
    const auto* image = fade ? fade->GetComponent<engine::UIImage>() : nullptr;
    // -1 stands for no fade or no image; it cannot pass for a clear screen, which is 0.
    return image ? image->color.a : -1.0f;
}

TEST_F(StartupLoader, TheLoaderFadesOutAndTheMainSceneFadesInWhileTheArenaWaitsFrozen) {
    ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow("Loader"));
    LoadingFirst* loader = engine::FindObjectOfType<LoadingFirst>();
    ASSERT_NE(loader, nullptr);
    // A handle, because the fade-out goes away with the loader scene while the loop below is still
    // looking at it.
    engine::Handle<transitionInScene> fadeOut = loader->fadeOut;
    ASSERT_TRUE(fadeOut) << "the loader scene has no fade-out";
    float darkestBeforeMain = 0.0f;
    // At most 600 frames, ten seconds; the darkest value is kept because the fade-out cannot be
    // read once the main scene is open.
    for (int i = 0; i < 600 && engine::Runtime::Get().ActiveSceneName() == "Loader"; ++i) {
        Frames(1);
        if (fadeOut) darkestBeforeMain = std::max(darkestBeforeMain, ShownOpacity(fadeOut.Get()));
    }
    ASSERT_EQ(engine::Runtime::Get().ActiveSceneName(), "Main");
    EXPECT_FLOAT_EQ(darkestBeforeMain, 1.0f) << "the loader's screen went fully black before the main scene";

    Frames(1);
    TransisionScene* fadeIn = engine::FindObjectOfType<TransisionScene>();
    ASSERT_NE(fadeIn, nullptr) << "the main scene has no fade-in";
    EXPECT_GT(ShownOpacity(fadeIn), 0.5f) << "the main scene opens dark";
    Seconds(1.0);
    EXPECT_FLOAT_EQ(ShownOpacity(fadeIn), 0.0f) << "the main menu ends fully visible";

    // A mode button reloads the main scene: it fades in again over the arena that waits, frozen,
    // for the first touch.
    StartMatch(&CustomGameManager::StartGameTwoPlayers);
    ASSERT_FALSE(Manager()->gameStarted);
    TransisionScene* matchFade = engine::FindObjectOfType<TransisionScene>();
    ASSERT_NE(matchFade, nullptr);
    EXPECT_GT(ShownOpacity(matchFade), 0.5f) << "the reloaded scene opens dark";
    engine::Time::SetTimeScale(0.0f);  // however still the arena stands
    Seconds(1.0);
    EXPECT_FLOAT_EQ(ShownOpacity(matchFade), 0.0f) << "the waiting arena ends fully visible";
}

TEST_F(StartupLoader, TheConsentStepHandsOverToTheLoaderThroughItsSceneLoader) {
    // The service is shared by the whole test program, so an answer given earlier would keep the
    // form from showing; the reset at the end does the same for later tests.
    ConsentService::Get().ResetForTests();
    ASSERT_TRUE(engine::Runtime::Get().LoadSceneNow("Consent"));
    LoadSceneManager* next = engine::FindObjectOfType<LoadSceneManager>(true);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->sceneName, "Loader");
    for (int i = 0; i < 120 && !ConsentService::Get().IsFormShowing(); ++i) Frames(1);
    ASSERT_TRUE(ConsentService::Get().IsFormShowing());
    // Half a second with the form open and unanswered must not move the scene on.
    Frames(30);
    EXPECT_EQ(engine::Runtime::Get().ActiveSceneName(), "Consent") << "the form waits for the player";
    ConsentService::Get().Answer(true);
    for (int i = 0; i < 120 && engine::Runtime::Get().ActiveSceneName() == "Consent"; ++i) Frames(1);
    EXPECT_EQ(engine::Runtime::Get().ActiveSceneName(), "Loader");
    ConsentService::Get().ResetForTests();
}

}  // namespace
}  // namespace Tumblekin
