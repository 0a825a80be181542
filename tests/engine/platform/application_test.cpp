/*
 * Hands OpenUrl five addresses, with a urlOpener that records what reaches it, and expects the
 * https one alone to arrive, its query unchanged.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(ApplicationTest, OpensOnlyWebAndMailAddresses) {
    Application application;
    std::vector<std::string> opened;
    application.urlOpener = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"file:///bin/sh", "--help", "/etc/passwd", "", "https://example.org/a?b=1&c"}) {
        application.OpenUrl(url);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a?b=1&c"});
}

}  // namespace Engine
