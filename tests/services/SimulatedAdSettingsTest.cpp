/*
 * Checks how the simulated advert network reads its settings and prices an impression. Parsing
 * turns JSON text into settings or into a message that names the document, the key and the rule
 * broken. Configure builds on that and replaces the network's shared settings only when the whole
 * input is good, so a rejected document leaves the earlier ones in force.
 */
#include "ServicesFixture.h"

#include <filesystem>
#include <fstream>

namespace Tumblekin::testing {
namespace {

TEST(SimulatedAdSettingsTest, EveryKeyIsOptionalAndOverridesOnlyItsDefault) {
    std::string error;
    auto settings = SimulatedAdSettings::Parse(
        R"({"rewarded": {"advertSeconds": 2.5, "failCodes": [3, 7]}, "autoClose": true})", "ads.json", error);
    ASSERT_TRUE(settings) << error;
    // Defaults are kept key by key: the document names two rewarded keys, yet the rewarded fill
    // stays true and the interstitial block keeps 1 s and 5 s.
    EXPECT_EQ(settings->rewarded.advertSeconds, 2.5);
    EXPECT_EQ(settings->rewarded.failCodes, (std::vector<int>{3, 7}));
    EXPECT_TRUE(settings->rewarded.fill);
    EXPECT_EQ(settings->interstitial.loadSeconds, 1.0);
    EXPECT_EQ(settings->interstitial.advertSeconds, 5.0);
    EXPECT_TRUE(settings->autoClose);
}

// The message is matched as a part of the error. It gives the path to the setting, such as
// banner.loadSeconds, so a faulty document can be corrected without searching.
struct BadSettings {
    const char* name;
    const char* text;
    const char* message;
};

// Needs no service fixture, since parsing depends on its arguments alone.
class BadSimulatedAdSettingsTest : public ::testing::TestWithParam<BadSettings> {};

TEST_P(BadSimulatedAdSettingsTest, NamesWhatIsWrongAndWhere) {
    std::string error;
    EXPECT_FALSE(SimulatedAdSettings::Parse(GetParam().text, "ads.json", error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, BadSimulatedAdSettingsTest,
    ::testing::Values(BadSettings{"NotJson", "{fill", "ads.json: not valid JSON"},
                      BadSettings{"UnknownFormat", R"({"video": {}})", "ads.json: video is not a known setting"},
                      BadSettings{"NegativeLoad", R"({"banner": {"loadSeconds": -1}})",
                                  "ads.json: banner.loadSeconds must be a number of seconds"},
                      BadSettings{"WordAsCode", R"({"interstitial": {"failCodes": ["x"]}})",
                                  "ads.json: interstitial.failCodes must hold whole numbers only"},
                      BadSettings{"FillAsNumber", R"({"appOpen": {"fill": 1}})",
                                  "ads.json: appOpen.fill must be true or false"}),
    [](const auto& info) { return std::string(info.param.name); });

class SimulatedNetworkTest : public ServicesTest {};

TEST_F(SimulatedNetworkTest, ConfigureReadsAFileAndKeepsTheSettingsOnBadInput) {
    auto path = std::filesystem::path(TUMBLEKIN_BINARY_DIR) / "services-ads-config.json";
    std::ofstream(path) << R"({"interstitial": {"fill": false}})";
    // Configure takes a path here and JSON text further down; both go through the same argument.
    ASSERT_TRUE(SimulatedAdNetwork::Configure(path.string()));
    EXPECT_FALSE(SimulatedAdNetwork::Settings().interstitial.fill);

    std::string error;
    EXPECT_FALSE(SimulatedAdNetwork::Configure("/nonexistent/ads.json", &error));
    EXPECT_NE(error.find("/nonexistent/ads.json"), std::string::npos);
    EXPECT_FALSE(SimulatedAdNetwork::Configure(R"({"interstitial": {"fill": "no"}})", &error));
    // The false comes from the first file. The refused text tried to set this same key, so a
    // partly applied document would show here.
    EXPECT_FALSE(SimulatedAdNetwork::Settings().interstitial.fill) << "unchanged by the bad document";
}

TEST_F(SimulatedNetworkTest, ImpressionRevenueVariesAroundTheConfiguredValue) {
    double base = SimulatedAdNetwork::Settings().interstitial.revenue;
    // The impression number varies the amount within a quarter either way: a configured 0.02 would
    // allow 0.015 to 0.025.
    for (int impression = 0; impression < 10; ++impression) {
        double revenue = SimulatedAdNetwork::RevenueOf(SimulatedAdFormat::Interstitial, impression);
        EXPECT_GE(revenue, base * 0.75);
        EXPECT_LE(revenue, base * 1.25);
    }
}

}  // namespace
}  // namespace Tumblekin::testing
