/*
 * Sends pause and focus changes through the static AppLifecycle and checks who hears them.
 * Listeners register and get an id, notifications reach them in the same call without a frame
 * being run, and the id ends the subscription, by hand or through a scoped object.
 */
#include <vector>

#include "InputTestFixture.h"

namespace engine::test {
namespace {

class AppLifecycleTest : public InputTest {};

TEST_F(AppLifecycleTest, ListenersHearChangesOnceAndNotAfterUnsubscribing) {
    std::vector<bool> pauses, focuses;
    int pauseId = AppLifecycle::OnApplicationPause([&](bool paused) { pauses.push_back(paused); });
    AppLifecycle::OnFocus([&](bool focused) { focuses.push_back(focused); });

    AppLifecycle::NotifyFocus(false);
    AppLifecycle::NotifyFocus(false);  // the OS repeats itself; the game hears it once
    AppLifecycle::NotifyPause(true);
    AppLifecycle::NotifyPause(false);
    AppLifecycle::Unsubscribe(pauseId);
    AppLifecycle::NotifyPause(true);
    AppLifecycle::NotifyFocus(true);

    // The listener left before the last NotifyPause(true), so that call adds no third entry, yet
    // isPaused still follows it.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focuses, (std::vector<bool>{false, true}));
    EXPECT_TRUE(AppLifecycle::isPaused());
    EXPECT_TRUE(AppLifecycle::hasFocus());
}

TEST_F(AppLifecycleTest, SubscriptionObjectUnsubscribesWhenItGoesAway) {
    int heard = 0;
    {
        AppLifecycleSubscription subscription(AppLifecycle::OnFocus([&](bool) { ++heard; }));
        AppLifecycle::NotifyFocus(false);
    }
    AppLifecycle::NotifyFocus(true);
    EXPECT_EQ(heard, 1);
}

TEST_F(AppLifecycleTest, ListenerMayUnsubscribeAnotherWhileBeingTold) {
    int secondHeard = 0;
    // Captured by reference because the first listener is registered before this id exists; the id
    // is filled in before the notification.
    int second = 0;
    AppLifecycle::OnFocus([&](bool) { AppLifecycle::Unsubscribe(second); });
    second = AppLifecycle::OnFocus([&](bool) { ++secondHeard; });
    AppLifecycle::NotifyFocus(false);
    EXPECT_EQ(secondHeard, 0);
}

}  // namespace
}  // namespace engine::test
