/*
 * Checks which addresses reach the desktop's opener, which are refused, and how Application keeps
 * its settings. The fixture swaps the launcher for one that stores the argument list, so no
 * browser starts and a test sees exactly what would have run. An allowed URL passes from
 * Application::OpenURL to that launcher, while a refused one leaves it uncalled and logs the
 * reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlOpener.h"

namespace engine {
namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launched_.push_back(argv);
            return true;
        });
    }
    // The launcher captures this fixture, which is destroyed after the test, so it has to be
    // removed here.
    void TearDown() override { UrlOpener::SetLauncher(nullptr); }

    std::vector<std::vector<std::string>> launched_;
};

struct UrlCase {
    const char* url;
    bool allowed;
};

// UrlOpenerTest already derives from Test, so just the parameter interface is added; TestWithParam
// would bring in a second Test base.
class UrlOpenerCases : public UrlOpenerTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(UrlOpenerCases, OnlyWebAddressesReachTheOpener) {
    const std::string url = GetParam().url;
    LogCapture log;
    EXPECT_EQ(Application::OpenURL(url), GetParam().allowed);
    if (GetParam().allowed) {
        ASSERT_EQ(launched_.size(), 1u);
        EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-open", url})) << "the URL stays one argument";
    } else {
        EXPECT_TRUE(launched_.empty());
        EXPECT_FALSE(UrlOpener::BuildCommand(url).has_value());
        EXPECT_TRUE(log.Contains("only http:// and https:// web addresses are opened"));
    }
}

// The refused rows cover other schemes, a missing host, a space, a newline, an option-like word
// and empty text. The upper-case row shows that the scheme is matched without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Urls, UrlOpenerCases,
    ::testing::Values(UrlCase{"https://tumblekin.example/privacy", true},
                      UrlCase{"http://example.com", true},
                      UrlCase{"HTTPS://EXAMPLE.COM/Store?id=1&x=$(reboot)", true},  // no shell, so harmless text
                      UrlCase{"file:///etc/passwd", false},
                      UrlCase{"javascript:alert(1)", false},
                      UrlCase{"--help", false},
                      UrlCase{"https://", false},
                      UrlCase{"https:///etc/passwd", false},
                      UrlCase{"https://example.com/a b", false},
                      UrlCase{"https://example.com/\nrm -rf /", false},
                      UrlCase{"ftp://example.com", false},
                      UrlCase{"", false}));

TEST_F(UrlOpenerTest, ForgedLogLinesInARefusedUrlArePrintedHarmlessly) {
    LogCapture log;
    UrlOpener::Open("nope\nError: fake line");
    // Calling back() on an empty list is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().second.find('\n'), std::string::npos);
}

TEST_F(UrlOpenerTest, OpenerThatFailsToStartIsReported) {
    // Replaces the recording launcher from SetUp(); TearDown() clears this one just the same.
    UrlOpener::SetLauncher([](const std::vector<std::string>&) { return false; });
    LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    EXPECT_TRUE(log.Contains("the desktop's opener did not start"));
}

TEST(ApplicationTest, FactsAndRequests) {
    Application::Reset();
    EXPECT_STREQ(Application::platform(), "Desktop");
    EXPECT_FALSE(Application::isMobilePlatform());
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::targetFrameRate(), -1) << "no rate means the display's";
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_FALSE(Application::isQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
    // The frame rate and the quit request are static, so they are cleared for later tests.
    Application::Reset();
}

}  // namespace
}  // namespace engine
