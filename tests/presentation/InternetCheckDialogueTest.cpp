/*
 * Checks that InternetCheckDialogue stops game time as soon as it is added to an active object and
 * restores the earlier time scale when that object is deactivated, starting from normal, stopped
 * and half speed.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "presentation/InternetCheckDialogue.h"

namespace Tumblekin {
namespace {

class InternetCheckDialogueTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
};

TEST_P(InternetCheckDialogueTest, HoldsTheGameWhileShownAndGivesBackTheSpeedItFound) {
    const float speedBefore = GetParam();
    // Has to come before the component is added, since that is when the dialogue takes note of the
    // speed to give back.
    engine::Time::SetTimeScale(speedBefore);
    engine::GameObject* dialog = engine::CreateGameObject("NoInternet");
    dialog->AddComponent<InternetCheckDialogue>();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    dialog->SetActive(false);
    EXPECT_EQ(engine::Time::timeScale(), speedBefore);
}

// A dialog over an already paused match must not unpause it when it closes.
INSTANTIATE_TEST_SUITE_P(Speeds, InternetCheckDialogueTest, ::testing::Values(1.0f, 0.0f, 0.5f));

}  // namespace
}  // namespace Tumblekin
