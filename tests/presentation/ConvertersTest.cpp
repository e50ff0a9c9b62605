/*
 * Checks the conversion between colours and hex text in both directions, including a round trip,
 * and that malformed text gives black plus a log message quoting it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "presentation/Converters.h"

namespace Tumblekin {
namespace {

TEST(Converters, ColorToHexRoundsHalvesToEvenAndClamps) {
    struct Case {
        engine::Color colour;
        const char* hex;
    };
    // Channels are limited to 0 to 1 and scaled to 255: 0.2 becomes 51, which is 33 in hex, while
    // 2.0 and -1.0 end at FF and 00.
    const Case cases[] = {
        {{1.0f, 0.5f, 0.0f, 1.0f}, "#FF8000"},  // 127.5 goes to the even 128
        {{0.0f, 0.0f, 0.0f, 0.3f}, "#000000"},  // alpha is not written
        {{2.0f, -1.0f, 1.0f, 1.0f}, "#FF00FF"},
        {{0.2f, 0.4f, 0.6f, 1.0f}, "#336699"},
    };
    for (const Case& c : cases) EXPECT_EQ(Converters::ColorToHex(c.colour), c.hex);
}

TEST(Converters, HexToColorReadsThreeBytesAfterTheHashes) {
    const engine::Color colour = Converters::HexToColor("#FF8000");
    EXPECT_FLOAT_EQ(colour.r, 1.0f);
    // Hex 80 is 128, and 128 / 255 is 0.50196, so a channel of 0.5 does not survive the trip
    // through text exactly.
    EXPECT_NEAR(colour.g, 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ(colour.b, 0.0f);
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
    EXPECT_EQ(Converters::HexToColor("##336699"), Converters::HexToColor("336699"));
    EXPECT_EQ(Converters::ColorToHex(Converters::HexToColor("#1a2B3c")), "#1A2B3C");
}

TEST(Converters, MalformedHexIsReportedWithTheText) {
    engine::Log::SetQuiet(true);
    // The capture has to exist before the calls whose messages it should hold.
    engine::LogCapture log;
    EXPECT_EQ(Converters::HexToColor("#12G456"), engine::Color::Black());
    EXPECT_EQ(Converters::HexToColor("#FFF"), engine::Color::Black());
    EXPECT_TRUE(log.Contains("\"#12G456\""));
    EXPECT_TRUE(log.Contains("\"#FFF\""));
}

}  // namespace
}  // namespace Tumblekin
