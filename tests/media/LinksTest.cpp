// Opening outbound links safely: only http and https reach the platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/net/Links.h"

using namespace engine;

namespace {

// The opener and the log capture outlive a single test, so each test starts a fresh capture and
// TearDown takes both away. That is what lets the second test count on having no opener.
struct OutboundLinks : ::testing::Test {
    void SetUp() override {
        Log::setSilent(true);
        Log::startCapture();
    }
    void TearDown() override {
        Links::clearOpener();
        Log::stopCapture();
        Log::clearCaptured();
    }
};

TEST_F(OutboundLinks, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case { const char* url; bool allowed; };
    const Case cases[] = {
        {"https://play.example.com/store/apps/details?id=com.brindlewick.abc", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"market://details?id=x", false},
        {"http://", false},
        {"https:///path-without-host", false},
        {"", false},
        {" https://example.com", false},
        {"https://example.com/\n--help", false},
        {"https://exa mple.com", false},
    };
    std::vector<std::string> opened;
    // The opener records what reaches it and reports success, so openURL's answer depends on the
    // address check alone. It refers to a local vector and must be cleared before anyone else
    // calls it, which TearDown does.
    Links::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    size_t allowed = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(Links::isAllowedUrl(c.url), c.allowed) << c.url;
        EXPECT_EQ(Links::openURL(c.url), c.allowed) << c.url;
        if (c.allowed) {
            ++allowed;
            // This has to be an ASSERT, because back() on an empty vector is undefined.
            ASSERT_EQ(opened.size(), allowed);
            EXPECT_EQ(opened.back(), c.url);
        }
    }
    // The three allowed addresses come first in the table, so a refused one that still reached the
    // opener shows up here as a count above 3.
    EXPECT_EQ(opened.size(), allowed);
    EXPECT_TRUE(Log::captured("Links: refused a URL that is not http or https"));
}

TEST_F(OutboundLinks, WithoutAnOpenerNothingOpensAndTheLanguageIsEnglish) {
    EXPECT_FALSE(Links::openURL("https://example.com/"));
    EXPECT_TRUE(Log::captured("Links: nothing here opens https://example.com/"));
    EXPECT_EQ(getCurrentLanguage(), LanguageType::ENGLISH);
}

}  // namespace
