/*
 * Pushes hand-made SDL events into SDL's queue and checks what the windowed input source makes of
 * them after one frame. The fixture opens an 800 by 600 window, registers an InputSystem with the
 * runtime and empties the queue; the Push helpers then fill in only the event fields the tests
 * need. Results are read through Input for touches and keys, InputEvents for window and quit
 * requests, and AppLifecycle for focus.
 */
#include <SDL.h>

#include <cstdlib>

#include "InputTestFixture.h"
#include "engine/input/InputEvents.h"

namespace engine::test {
namespace {

// Real SDL events through the windowed source, on SDL's dummy video driver.
class SdlInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Input::Reset();
        AppLifecycle::Reset();
        Log::SetQuiet(true);
        // SDL chooses its video driver in SDL_InitSubSystem, so the variable has to be set before
        // that call. The dummy driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("input test", 0, 0, 800, 600, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        windowId_ = SDL_GetWindowID(window_);
        input_ = std::make_unique<InputSystem>(InputSystem::Source::Sdl);
        Runtime::Get().AddSystem(input_.get());
        // Opening a window can queue events of its own, such as focus or size changes. They are
        // pumped in and thrown away so that each test sees just what it pushes.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // The runtime was given a raw pointer to the input system, so it is reset before the
        // system is destroyed. The window is checked for null because SetUp may have stopped
        // before creating it.
        Runtime::Reset();
        input_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Input::Reset();
        AppLifecycle::Reset();
    }

    void Frame() { Runtime::Get().Frame(1.0 / 60.0); }

    // x and y are window pixels with y counted down from the top. which names the mouse:
    // SDL_TOUCH_MOUSEID marks an event that SDL made from a touch.
    void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = windowId_;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
    // Finger positions are fractions of the window from 0 to 1, not pixels. The touchId stays the
    // same so that down, motion and up belong to one device.
    void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 7;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        event.tfinger.windowID = windowId_;
        SDL_PushEvent(&event);
    }
    // Sets the scancode but leaves the key symbol at zero, so these tests hold only while the
    // source reads the physical key.
    void PushKey(Uint32 type, SDL_Scancode code) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = windowId_;
        event.key.keysym.scancode = code;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
    void PushWindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId_;
        event.window.event = id;
        event.window.data1 = data1;
        event.window.data2 = data2;
        SDL_PushEvent(&event);
    }

    SDL_Window* window_ = nullptr;
    Uint32 windowId_ = 0;
    // Built in SetUp instead of with the fixture, so that SDL and the window exist first.
    std::unique_ptr<InputSystem> input_;
};

TEST_F(SdlInputSourceTest, MouseClickIsAFingerWithYFlippedToPointUp) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 50);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The window is 600 high, so 50 from the top becomes 600 - 50 = 550 from the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 550));
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 550));
    PushMouseButton(SDL_MOUSEBUTTONUP, 100, 50);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// SDL copies every touch as a mouse event too; counting both would press twice.
TEST_F(SdlInputSourceTest, FingersAreTouchesAndTheirMouseCopiesAreIgnored) {
    PushFinger(SDL_FINGERDOWN, 42, 0.25f, 0.25f);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_TOUCH_MOUSEID);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // 0.25 of 800 is 200, and 0.25 of 600 is 150 from the top, or 450 from the bottom. The mouse
    // copy above names this same point.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(200, 450));
    PushFinger(SDL_FINGERMOTION, 42, 0.5f, 0.25f);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The finger moved a quarter of the width, 0.25 * 800 = 200 pixels.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(200, 0));
    PushFinger(SDL_FINGERUP, 42, 0.5f, 0.25f);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInputSourceTest, EscapeIsBackAndF11AsksForFullScreen) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_F11);
    Frame();
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(InputEvents::fullscreenToggleRequested());
    Frame();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_FALSE(InputEvents::fullscreenToggleRequested());
}

TEST_F(SdlInputSourceTest, LosingFocusTellsTheGameAndLetsGoOfKeysAndFingers) {
    bool focus = true;
    AppLifecycle::OnFocus([&](bool focused) { focus = focused; });
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    Frame();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(focus);
    // No key-up or finger-up was pushed: losing focus alone releases them. The finger ends as
    // Canceled, not Ended, so the game can tell it from a real lift.
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_TRUE(focus);
}

TEST_F(SdlInputSourceTest, ResizeAndQuitAreReported) {
    // For this event data1 is the new width and data2 the new height.
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_TRUE(InputEvents::windowResized());
    EXPECT_EQ(InputEvents::windowSize(), Vec2(1024, 768));
    EXPECT_EQ(Input::screenSize(), Vec2(1024, 768));
    EXPECT_TRUE(InputEvents::quitRequested());
    Frame();
    EXPECT_FALSE(InputEvents::windowResized());
    EXPECT_TRUE(InputEvents::quitRequested()) << "a quit request stays until the app handles it";
}

}  // namespace
}  // namespace engine::test
