#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/AppLifecycle.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

namespace engine::test {

// A fresh world with the headless input source; Frame() runs one 1/60 s frame.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        Input::Reset();
        AppLifecycle::Reset();
        Log::SetQuiet(true);
        Runtime::Get().AddSystem(&input_);
    }
    void TearDown() override {
        Runtime::Reset();
        Input::Reset();
    }

    void Frame() { Runtime::Get().Frame(1.0 / 60.0); }

    // The only touch this frame (fails the test when there is not exactly one).
    Touch OnlyTouch() {
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::touchCount() > 0 ? Input::GetTouch(0) : Touch{};
    }

    InputSystem input_{InputSystem::Source::Headless};
};

}  // namespace engine::test
