// The settings dialog's community links are the deployment's: read from "Config.json" when fit to
// use, the defaults otherwise.
#include "Game/LaunchConfig.h"
#include "Game/Screens/PreloadScreen.h"
#include "support/AppFixture.h"

#include <string>

namespace {

// Writes one configuration after another into the test's own resources, has the preload screen
// read each, and compares the five global link values. Values are judged one by one, and an unfit
// one leaves its default standing. The globals live on between cases, so they are reset before
// each read.
class LinkSettings : public testing_support::AppFixture {};

TEST_F(LinkSettings, TheDeploymentGivesTheLinksItCanUse) {
    // Copied before a configuration is read, since reading overwrites these globals.
    const std::string defaults[] = {URL_VIDEO_CHANNEL, URL_COMMUNITY_GROUP, FAN_PAGE_NAME, FAN_PAGE_ID, URL_WEBSITE};
    struct Case {
        const char* name;
        const char* config;
        std::string video, group, page, id, web;
    };
    // Kind counts as well as content: the string "12345" is taken as the page id, while the bare
    // number 12345 and the string "12a" both leave the default.
    const Case cases[] = {
        {"all given", R"({"videoChannelUrl": "https://v.example/c", "communityGroupUrl": "https://g.example/g",
             "fanPageName": "thepage", "fanPageId": "12345", "websiteUrl": "https://w.example"})",
         "https://v.example/c", "https://g.example/g", "thepage", "12345", "https://w.example"},
        {"none given", R"({"clientVersion": "1.0.0"})", defaults[0], defaults[1], defaults[2], defaults[3],
         defaults[4]},
        {"unfit values", R"({"videoChannelUrl": "http://plain.example", "communityGroupUrl": "javascript:x",
             "fanPageName": "a/b?c", "fanPageId": "12a", "websiteUrl": "https://w.example\" onload=\"x"})",
         defaults[0], defaults[1], defaults[2], defaults[3], defaults[4]},
        {"wrong kinds", R"({"videoChannelUrl": 5, "fanPageId": 12345, "websiteUrl": ["https://w.example"]})",
         defaults[0], defaults[1], defaults[2], defaults[3], defaults[4]},
        {"blank and spaced", R"({"fanPageName": "", "websiteUrl": "https://w.example/a b"})", defaults[0], defaults[1],
         defaults[2], defaults[3], defaults[4]},
    };
    useOwnResources();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset the "none given" case would still see the links of the case before it.
        resetLaunchConfig();
        writeResource("Config.json", c.config);
        PreloadScreen::readConfig();
        EXPECT_EQ(URL_VIDEO_CHANNEL, c.video);
        EXPECT_EQ(URL_COMMUNITY_GROUP, c.group);
        EXPECT_EQ(FAN_PAGE_NAME, c.page);
        EXPECT_EQ(FAN_PAGE_ID, c.id);
        EXPECT_EQ(URL_WEBSITE, c.web);
    }
}

} // namespace
