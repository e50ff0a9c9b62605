/*
 * Tests two components that change a label over time: CashCountAnimator, which counts up to a
 * number, and TextWriter, which types a text out. Both are driven by stepping the runtime in
 * frames of a sixtieth of a second, mostly through Watch, which records the sequence of texts
 * shown. The main concerns are which clock each wait follows, what a second count does to a
 * running one, and where the typing starts and stops.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/UIText.h"
#include "presentation/CashCountAnimator.h"
#include "presentation/TextWriter.h"

namespace Tumblekin {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class CountersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetQuiet(true);
    }

    // Every distinct text the label showed while `seconds` passed.
    static std::vector<std::string> Watch(engine::UIText& label, double seconds) {
        // The text before the first frame is the first entry, so the list is never empty and
        // back() is valid. A text is added only when it differs from the last one, so one that
        // returns later is listed again.
        std::vector<std::string> shown{label.text};
        for (double t = 0; t < seconds; t += kFrame) {
            engine::Runtime::Get().Frame(kFrame);
            if (label.text != shown.back()) shown.push_back(label.text);
        }
        return shown;
    }
};

TEST_F(CountersTest, CoinCounterCountsUpToTheTargetAndRestartsFromStartCash) {
    engine::GameObject* object = engine::CreateGameObject("Coins");
    auto* label = object->AddComponent<engine::UIText>();
    auto* counter = object->AddComponent<CashCountAnimator>();
    counter->text = label;

    counter->UpdateText(250);
    std::vector<std::string> shown = Watch(*label, 1.5);
    EXPECT_EQ(shown.back(), "250");
    EXPECT_GT(shown.size(), 10u) << "passes through intermediate values";
    // Starts at 2 because entry 0 is what the label held before counting, which need not be a
    // number; the comparison covers counted values only.
    for (size_t i = 2; i < shown.size(); ++i) EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i]));

    counter->UpdateText(300);
    engine::Runtime::Get().Frame(kFrame);
    // Continuing from 250 would fail here, as one frame into the new count the value must still be
    // close to zero.
    EXPECT_LT(std::stoi(label->text), 50) << "a new count starts again from startCash";
    Watch(*label, 1.5);
    EXPECT_EQ(label->text, "300");
    EXPECT_EQ(counter->startCash, 0);
}

TEST_F(CountersTest, CoinCounterRunsOnRealTimeAfterAGameTimeDelay) {
    engine::GameObject* object = engine::CreateGameObject("Coins");
    auto* label = object->AddComponent<engine::UIText>();
    auto* counter = object->AddComponent<CashCountAnimator>();
    counter->text = label;
    counter->UpdateText(80);
    // With game time stopped the count still has to reach 80, which shows that the counting itself
    // runs on real time.
    engine::Time::SetTimeScale(0.0f);
    Watch(*label, 1.2);
    EXPECT_EQ(label->text, "80");

    label->text = "80";
    counter->UpdateText(120, 0.5f);
    // The wait is four times the delay in real time, yet the count must not begin.
    Watch(*label, 2.0);
    EXPECT_EQ(label->text, "80") << "the delay is game time and the game is paused";
}

TEST_F(CountersTest, TwoRunningCountsBothEndOnTheNewestTarget) {
    engine::GameObject* object = engine::CreateGameObject("Coins");
    auto* label = object->AddComponent<engine::UIText>();
    auto* counter = object->AddComponent<CashCountAnimator>();
    counter->text = label;
    // The first count has 1.5 s left when the second begins, so they overlap. The 3 s watched
    // below outlast both, and a first count that kept its own target could leave 100.
    counter->duration = 2;
    counter->UpdateText(100);
    engine::Runtime::Get().RunFor(0.5);
    counter->UpdateText(40);
    Watch(*label, 3.0);
    EXPECT_EQ(label->text, "40");
}

TEST_F(CountersTest, TypewriterAddsOneCharacterPerCycleAndStops) {
    engine::GameObject* object = engine::CreateGameObject("Tip");
    // The object stays inactive until the fields are set, so the writer starts with these texts
    // and not with its defaults.
    object->SetActive(false);
    auto* label = object->AddComponent<engine::UIText>();
    auto* writer = object->AddComponent<TextWriter>();
    writer->startingText = "He";
    writer->TargetText = "Hello";
    writer->cycleDuration = 0.1f;
    object->SetActive(true);
    const std::vector<std::string> shown = Watch(*label, 1.0);
    // The empty entry is the label before the writer starts. Three cycles finish the word and the
    // remaining ones change nothing, although one second has room for about ten.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "He", "Hel", "Hell", "Hello"}));
}

TEST_F(CountersTest, TypewriterWaitsItsDelayAndKeepsWholeCharacters) {
    engine::GameObject* object = engine::CreateGameObject("Tip");
    object->SetActive(false);
    auto* label = object->AddComponent<engine::UIText>();
    auto* writer = object->AddComponent<TextWriter>();
    writer->startingText = "";
    // In UTF-8 the middle letter takes two bytes. Typing byte by byte would show half a character
    // and need four steps, where three are expected.
    writer->TargetText = "Kö!";
    writer->delay = 0.5f;
    writer->cycleDuration = 0.05f;
    object->SetActive(true);
    engine::Runtime::Get().RunFor(0.4);
    EXPECT_EQ(label->text, "");
    const std::vector<std::string> shown = Watch(*label, 1.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "K", "Kö", "Kö!"}));
}

TEST_F(CountersTest, TypewriterReportsAStartingTextThatIsNotPartOfTheTarget) {
    engine::LogCapture log;
    engine::GameObject* object = engine::CreateGameObject("Tip");
    object->SetActive(false);
    object->AddComponent<engine::UIText>();
    auto* writer = object->AddComponent<TextWriter>();
    writer->startingText = "Bye";
    writer->TargetText = "Hello";
    object->SetActive(true);
    engine::Runtime::Get().RunFor(0.2);
    EXPECT_TRUE(log.Contains("\"Bye\" is not part of \"Hello\""));
}

}  // namespace
}  // namespace Tumblekin
