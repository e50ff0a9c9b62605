/*
 * Drives a menu button from a scene file to its click action with simulated pointer events. A test
 * writes the scene text to a temporary folder, loads it, taps or drags at the button's centre,
 * then reads the board's call list to see what ran and in which order. The component and its
 * methods are registered by name during static initialisation, since the scene refers to them by
 * text alone. Runtime, event system, screen and asset cache are shared state, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "UITestScene.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIActions.h"
#include "engine/ui/UIPointerSimulator.h"

namespace engine::test {
namespace {

// A game-side component whose methods buttons call by name.
class ScoreBoard : public Component {
public:
    const char* TypeName() const override { return "ScoreBoard"; }
    int score = 0;
    // Holds the calls in order; Reset clears the score but leaves this list alone.
    std::vector<std::string> calls;
    void Add(int points) {
        score += points;
        calls.push_back("Add " + std::to_string(points));
    }
    void Reset() { calls.push_back("Reset"); score = 0; }
};

const ComponentRegistration<ScoreBoard> kScoreBoard("ScoreBoard", [](auto& f) { f.Field("score", &ScoreBoard::score); });
// The lambda is called on the spot, so both methods are registered before main starts the tests.
// The returned true only gives the constant something to hold.
const bool kActions = [] {
    UIActions::Register<ScoreBoard>("Add", &ScoreBoard::Add);
    UIActions::Register<ScoreBoard>("Reset", &ScoreBoard::Reset);
    return true;
}();

// A menu scene as the content files write it: the Play button adds 3 points
// to the score board through a click action bound by name.
const char* kMenuScene = R"({ "objects": [
  { "name": "Board", "components": [ { "type": "ScoreBoard" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "RectTransform" } ],
    "children": [
      { "name": "Menu", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          { "type": "CanvasGroup" } ],
        "children": [
          { "name": "Play", "components": [
              { "type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 120] },
              { "type": "UIImage", "shape": "RoundedBox", "color": "#FF8C1AFF" },
              { "type": "Button", "onClick": [
                  { "target": "Board", "component": "ScoreBoard", "method": "Add", "argument": "3" } ] } ],
            "children": [
              { "name": "Label", "components": [
                  { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
                  { "type": "UIText", "text": "PLAY", "fontSize": 60, "bold": true } ] } ] } ] } ] } ] })";

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        engine::Log::SetQuiet(true);
        EventSystem::Reset();
        // kPlayCentre is worked out for this screen size.
        Screen::SetSize(1920, 1080);
        std::string pattern = (std::filesystem::temp_directory_path() / "tumblekin-ui-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::create_directories(folder_ / "scenes");
    }
    void TearDown() override {
        // Every test loads a scene called "Menu" from a different folder, so a cached copy must
        // not reach the next one.
        Assets::ClearCache();
        Screen::Reset();
        std::filesystem::remove_all(folder_);
    }

    void LoadScene(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the scene is loaded.
        std::ofstream(folder_ / "scenes" / "Menu.json") << text;
        SceneFiles::Install(folder_);
        ASSERT_TRUE(Runtime::Get().LoadSceneNow("Menu"));
    }
    // Looked up afresh on each call, so it stays right after another scene load. The scene must be
    // loaded first, because a missing object is not checked for.
    ScoreBoard& Board() { return *Runtime::Get().Find("Board")->GetComponent<ScoreBoard>(); }
    Button& Play() { return *Runtime::Get().Find("Canvas/Menu/Play")->GetComponent<Button>(); }

    // The screen's centre (960, 540) moved by the button's anchoredPosition (0, -200). At 400x120
    // the button covers x 760 to 1160 and y 280 to 400.
    static constexpr Vec2 kPlayCentre{960, 340};
    std::filesystem::path folder_;
};

TEST_F(ButtonTest, ClickRunsTheActionBoundInTheSceneFile) {
    LoadScene(kMenuScene);
    UIPointerSimulator::Tap(kPlayCentre);
    // The scene file holds the argument as the text "3"; the action turns it into the int that Add
    // takes.
    EXPECT_EQ(Board().calls, (std::vector<std::string>{"Add 3"}));
}

TEST_F(ButtonTest, NothingRunsWhileTheButtonOrItsGroupIsNotInteractable) {
    LoadScene(kMenuScene);
    Play().interactable = false;
    UIPointerSimulator::Tap(kPlayCentre);
    // Switched back on so that the second tap is stopped by the group alone. The last check shows
    // the same split: the button's own flag is true, yet IsInteractable is false.
    Play().interactable = true;
    Runtime::Get().Find("Canvas/Menu")->GetComponent<CanvasGroup>()->interactable = false;
    UIPointerSimulator::Tap(kPlayCentre);
    EXPECT_TRUE(Board().calls.empty());
    EXPECT_FALSE(Play().IsInteractable());
}

TEST_F(ButtonTest, PressedLookShowsWhileHeldAndAClickNeedsTheReleaseOnTheButton) {
    LoadScene(kMenuScene);
    Graphic* image = Play().targetGraphic.Get();
    ASSERT_NE(image, nullptr) << "the button's own image is its target graphic";
    UIPointerSimulator::Press(kPlayCentre);
    EXPECT_TRUE(Play().isPressed());
    EXPECT_EQ(image->tint(), Play().pressedColor);
    // Far outside the button's rectangle, so the release counts as away from it.
    UIPointerSimulator::Drag({100, 1000});
    UIPointerSimulator::Release();
    EXPECT_FALSE(Play().isPressed());
    EXPECT_EQ(image->tint(), Play().normalColor);
    EXPECT_TRUE(Board().calls.empty()) << "released away from the button";

    Play().interactable = false;
    // The disabled colour is checked after one frame has run, while the pressed and normal colours
    // were checked straight after the pointer event.
    Runtime::Get().Frame(1.0 / 60.0);
    EXPECT_EQ(image->tint(), Play().disabledColor);
}

TEST_F(ButtonTest, CodeListenersRunAfterTheBoundActionsAndCanBeRemoved) {
    LoadScene(kMenuScene);
    Play().AddListener([this] { Board().calls.push_back("listener"); });
    UIPointerSimulator::Tap(kPlayCentre);
    EXPECT_EQ(Board().calls, (std::vector<std::string>{"Add 3", "listener"}));
    // A shop card rebuilding its click action starts from none.
    Play().RemoveAllListeners();
    // The fields are target, component, method and argument; the argument is empty because Reset
    // takes none.
    Play().onClick.push_back({Runtime::Get().Find("Board"), "ScoreBoard", "Reset", ""});
    UIPointerSimulator::Tap(kPlayCentre);
    // RemoveAllListeners has to clear the scene's bound action as well as the listener. A
    // surviving listener would come last instead of "Reset", and a surviving Add would make the
    // count 4.
    EXPECT_EQ(Board().calls.back(), "Reset");
    EXPECT_EQ(Board().calls.size(), 3u);
}

// Each case swaps one wrong binding into the menu scene: a misspelt method, a component name in
// the wrong case, an argument that is no number, and an argument for a method without one.
TEST_F(ButtonTest, WrongBindingsAreReportedWithTheButtonAndTheFault) {
    struct Case {
        const char* binding;
        const char* message;
    } cases[] = {
        {R"("component": "ScoreBoard", "method": "Ad", "argument": "3")", "no UI action Ad is registered for ScoreBoard"},
        {R"("component": "Scoreboard", "method": "Add", "argument": "3")", "'Board' has no Scoreboard component"},
        {R"("component": "ScoreBoard", "method": "Add", "argument": "three")", "argument \"three\" of Add should be a whole number"},
        {R"("component": "ScoreBoard", "method": "Reset", "argument": "1")", "argument \"1\" of Reset should be no argument"},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        Assets::ClearCache();  // the file changes with every case
        std::string scene = kMenuScene;
        // Must match the text in kMenuScene character for character; otherwise find returns npos
        // and replace throws.
        const std::string good = R"("component": "ScoreBoard", "method": "Add", "argument": "3")";
        scene.replace(scene.find(good), good.size(), c.binding);
        // Created before the load because a bad binding is reported then, not at the click.
        LogCapture capture;
        LoadScene(scene);
        // Actions are counted from 0, so this names the button's first one.
        EXPECT_TRUE(capture.Contains("Button 'Canvas/Menu/Play': click action 0")) << c.binding;
        EXPECT_TRUE(capture.Contains(c.message)) << c.binding;
        UIPointerSimulator::Tap(kPlayCentre);
        EXPECT_TRUE(Board().calls.empty()) << "a broken binding runs nothing: " << c.binding;
        EventSystem::Reset();
    }
}

}  // namespace
}  // namespace engine::test
