// The check every outside link passes before the platform opens it.
#include "Engine/Utility/WebLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs a table of links through web_links::isOpenable twice, once with http refused and once with
// it allowed, and compares each answer with the row's two flags. Only the plain http row differs
// between the two calls; every other row is accepted by both or refused by both.
TEST(WebLinks, OnlyAPlainWebAddressOfBoundedLengthOpens) {
    // Its size is taken off kMaxLinkLength in the two boundary rows, so the whole link, scheme
    // included, is exactly the limit in one and one byte over it in the other.
    const std::string https = "https://";
    struct Case {
        const char* name;
        std::string link;
        bool https; // opens where only https is allowed
        bool http;  // opens where http is allowed too
    };
    const std::vector<Case> cases = {
        {"https", "https://pay.example/a?t=9&u=1", true, true},
        {"upper-case scheme", "HTTPS://pay.example/", true, true},
        {"http", "http://pay.example/", false, true},
        {"the scheme alone", "https://", false, false},
        {"no scheme", "pay.example/a", false, false},
        {"script", "javascript:alert(1)", false, false},
        {"file", "file:///etc/passwd", false, false},
        {"a space", "https://pay.example/a b", false, false},
        {"a tab", "https://pay.example/a\tb", false, false},
        {"a new line", "https://pay.example/a\nhttps://other.example/", false, false},
        {"a quote", "https://pay.example/a\"onload=", false, false},
        {"a single quote", "https://pay.example/a'", false, false},
        {"an angle bracket", "https://pay.example/<script>", false, false},
        {"a control character", "https://pay.example/\x01", false, false},
        {"delete", "https://pay.example/\x7f", false, false},
        {"the longest", https + std::string(web_links::kMaxLinkLength - https.size(), 'a'), true, true},
        {"one byte too long", https + std::string(web_links::kMaxLinkLength - https.size() + 1, 'a'), false, false},
        {"empty", "", false, false},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, as the expectations below read the same for each link.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(web_links::isOpenable(c.link, false), c.https);
        EXPECT_EQ(web_links::isOpenable(c.link, true), c.http);
    }
}

} // namespace
