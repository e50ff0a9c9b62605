/*
 * Checks how reachability is decided from a list of network interfaces, and how vibration requests
 * are recorded. Hand-made lists test the rule without a real network, while the override test
 * starts from whatever the machine reports. The override and the haptic requests are static and
 * shared by the whole process, so the tests that change them also clear them.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/NetworkReachability.h"

namespace engine {
namespace {

using Interface = NetworkReachability::Interface;

// The three flags of an interface entry are, in order: up, loopback, has an address.
struct InterfaceCase {
    const char* name;
    std::vector<Interface> interfaces;
    bool reachable;
};

class ReachabilityRule : public ::testing::TestWithParam<InterfaceCase> {};

TEST_P(ReachabilityRule, OnlyAnUpNonLoopbackInterfaceWithAnAddressCounts) {
    EXPECT_EQ(NetworkReachability::AnyUsable(GetParam().interfaces), GetParam().reachable);
}

// The case names become part of the test names, so they must be unique and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Interfaces, ReachabilityRule,
    ::testing::Values(InterfaceCase{"None", {}, false},
                      InterfaceCase{"LoopbackOnly", {{"lo", true, true, true}}, false},
                      InterfaceCase{"CableOutNoAddress", {{"lo", true, true, true}, {"eth0", true, false, false}}, false},
                      InterfaceCase{"InterfaceDown", {{"wlan0", false, false, true}}, false},
                      InterfaceCase{"WifiUp", {{"lo", true, true, true}, {"wlan0", true, false, true}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NetworkReachabilityTest, OverrideWinsUntilCleared) {
    // Forcing the opposite of the machine's own answer makes the next check meaningful both online
    // and offline.
    const bool fromSystem = NetworkReachability::AnyUsable(NetworkReachability::SystemInterfaces());
    NetworkReachability::SetOverride(!fromSystem);
    EXPECT_EQ(NetworkReachability::IsReachable(), !fromSystem);
    NetworkReachability::SetOverride(false);
    EXPECT_EQ(Application::internetReachability(), NetworkStatus::NotReachable);
    NetworkReachability::SetOverride(true);
    EXPECT_EQ(Application::internetReachability(), NetworkStatus::ReachableViaLocalAreaNetwork);
    // Without this the forced answer would stay in place for later tests in the same process.
    NetworkReachability::SetOverride(std::nullopt);
    EXPECT_EQ(NetworkReachability::IsReachable(), fromSystem);
}

TEST(NetworkReachabilityTest, SystemListAlwaysHasTheLoopback) {
    auto interfaces = NetworkReachability::SystemInterfaces();
    bool loopback = false;
    for (const Interface& i : interfaces) loopback = loopback || i.loopback;
    EXPECT_TRUE(loopback);
}

TEST(HapticsTest, RequestsAreRecordedAndGoNowhereWithoutAGamepad) {
    Haptics::ClearRequests();
    Haptics::Vibrate(50);
    // 2.0 is cut to 1.0 and -1.0 is raised to 0.0.
    Haptics::Rumble(2.0f, -1.0f, 100);
    // Stops on a wrong count, because the lines below index both entries.
    ASSERT_EQ(Haptics::Requests().size(), 2u);
    EXPECT_EQ(Haptics::Requests()[0].milliseconds, 50);
    EXPECT_EQ(Haptics::Requests()[0].lowFrequency, 1.0f);
    EXPECT_EQ(Haptics::Requests()[1].lowFrequency, 1.0f) << "strengths are clamped";
    EXPECT_EQ(Haptics::Requests()[1].highFrequency, 0.0f);
    EXPECT_FALSE(Haptics::Requests()[0].delivered);
    EXPECT_FALSE(Haptics::HasRumble());
}

}  // namespace
}  // namespace engine
