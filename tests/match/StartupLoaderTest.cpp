#include <gtest/gtest.h>

#include "engine/ui/UIText.h"
#include "match/LoadingFirst.h"
#include "match/MatchSceneFixture.h"

namespace Tumblekin {
namespace {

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

    Seconds(loader->delay - 0.1);
    EXPECT_EQ(engine::Runtime::Get().ActiveSceneName(), "Loader");
    EXPECT_FALSE(percent->gameObject().activeSelf());

    std::vector<std::string> shown;
    for (int i = 0; i < 60 && engine::Runtime::Get().ActiveSceneName() == "Loader"; ++i) {
        Frames(1);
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

}  // namespace
}  // namespace Tumblekin
