/*
 * Checks which vibration calls reach the gamepad on a desktop, by reading the requests that
 * Haptics records. VibratePop and VibratePeek each ask for a pulse of fixed length while the
 * vibration switch is on, and the phone-only calls ask for nothing.
 */
#include <gtest/gtest.h>

#include "audio/Vibration.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Haptics.h"
#include "state/CustomConstants.h"

namespace Tumblekin {
namespace {

class VibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        CustomConstants::ResetToStartValues();
        // Requests pile up in a list shared by the whole process, so it is emptied before each
        // test counts them.
        engine::Haptics::ClearRequests();
        Vibration::Init();
    }
};

TEST_F(VibrationTest, PopAndPeekAskTheGamepadForTheirLengths) {
    Vibration::VibratePop();
    Vibration::VibratePeek();
    const auto& requests = engine::Haptics::Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].milliseconds, 50);
    EXPECT_EQ(requests[1].milliseconds, 100);
}

TEST_F(VibrationTest, VibrationSwitchOffKeepsEveryCallStill) {
    CustomConstants::isVibrationOn = false;
    Vibration::VibratePop();
    Vibration::VibratePeek();
    // This call makes no request even with the switch on, as the next test shows, so Pop and Peek
    // are the ones that prove the switch works.
    Vibration::VibrateNope();
    EXPECT_TRUE(engine::Haptics::Requests().empty());
}

TEST_F(VibrationTest, PhonePathsDoNothingOnTheDesktop) {
    Vibration::VibrateAndroid(200);
    Vibration::VibrateAndroid({0, 10, 10, 10}, -1);
    Vibration::VibrateIOS(Vibration::ImpactFeedbackStyle::Heavy);
    Vibration::VibrateNope();
    Vibration::Vibrate();
    EXPECT_TRUE(engine::Haptics::Requests().empty());
    EXPECT_EQ(Vibration::AndroidVersion(), 0);
    EXPECT_TRUE(Vibration::initialized);
}

}  // namespace
}  // namespace Tumblekin
