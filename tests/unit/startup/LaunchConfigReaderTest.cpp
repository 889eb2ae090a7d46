// The information server's answer read into its record: every key lands in its own member, and a
// missing key, a key of the wrong type or a text that is no JSON object reads as the preload
// screen has always taken it.
#include "Game/LaunchConfigReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using launch_config::InfoAnswer;
using launch_config::readInfoAnswer;

TEST(LaunchConfigReader, TextsThatAreNoObjectReadAsNothing) {
    for (const char* text : {"", "not json", "[1, 2]", "\"text\"", "42", "{\"server_ip\": ", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readInfoAnswer(text).has_value());
    }
}

TEST(LaunchConfigReader, AnEmptyObjectLeavesEveryMemberAtItsDefault) {
    const auto read = readInfoAnswer("{}");
    ASSERT_TRUE(read.has_value());
    const InfoAnswer& a = *read;
    EXPECT_FALSE(a.enableSMS.has_value());
    EXPECT_FALSE(a.maintain);
    EXPECT_EQ(a.serverIp + a.chatIp + a.mailApi + a.updateLink + a.lowestVersion + a.jsonVersion + a.jsonUrl, "");
    EXPECT_EQ(a.serverPort + a.chatPort + a.smsType + a.defaultLogin, 0);
    EXPECT_FALSE(a.paymentLive || a.enableTrackingSource || a.paymentOn);
    EXPECT_FALSE(a.sessionKeyUrl || a.loginUrl || a.registerUrl || a.country || a.seaPayment || a.writeReplayUrl ||
                 a.newVersion || a.isOver);
}

TEST(LaunchConfigReader, EveryKeyLandsInItsMember) {
    const auto read = readInfoAnswer(R"({"enableSMS": true, "maintain": true, "msg": "back soon", "link": "http://u",
        "version": "1.2.0", "server_ip": "10.0.0.1", "server_port": 7001, "chat_ip": "10.0.0.2", "chat_port": 7002,
        "mail_api": "http://m/", "payment": "live", "getSessionKeyURL": "http://k", "loginURL": "http://l",
        "registerURL": "http://r", "json_version": "3.1", "json_url": "http://j", "sms_type": 2,
        "default_login": 5, "enableTrackingSource": true, "country": "th", "sea_payment": 4,
        "writeReplay": "http://w", "new_version": "1.3.0", "isOver": 1, "payment_off": "1"})");
    ASSERT_TRUE(read.has_value());
    const InfoAnswer& a = *read;
    EXPECT_EQ(a.enableSMS, true);
    EXPECT_TRUE(a.maintain);
    EXPECT_EQ(a.maintainText, "back soon");
    EXPECT_EQ(a.updateLink, "http://u");
    EXPECT_EQ(a.lowestVersion, "1.2.0");
    EXPECT_EQ(a.serverIp, "10.0.0.1");
    EXPECT_EQ(a.serverPort, 7001);
    EXPECT_EQ(a.chatIp, "10.0.0.2");
    EXPECT_EQ(a.chatPort, 7002);
    EXPECT_EQ(a.mailApi, "http://m/");
    EXPECT_TRUE(a.paymentLive);
    EXPECT_EQ(a.sessionKeyUrl, "http://k");
    EXPECT_EQ(a.loginUrl, "http://l");
    EXPECT_EQ(a.registerUrl, "http://r");
    EXPECT_EQ(a.jsonVersion, "3.1");
    EXPECT_EQ(a.jsonUrl, "http://j");
    EXPECT_EQ(a.smsType, 2);
    EXPECT_EQ(a.defaultLogin, 5);
    EXPECT_TRUE(a.enableTrackingSource);
    EXPECT_EQ(a.country, "th");
    EXPECT_EQ(a.seaPayment, 4);
    EXPECT_EQ(a.writeReplayUrl, "http://w");
    EXPECT_EQ(a.newVersion, "1.3.0");
    EXPECT_EQ(a.isOver, true);
    EXPECT_TRUE(a.paymentOn);
}

TEST(LaunchConfigReader, ValuesOfAnotherTypeReadAsTheScreenTookThem) {
    struct Case {
        const char* answer;
        bool (*holds)(const InfoAnswer&);
    };
    const std::vector<Case> cases = {
        // A flag is only the literal true; a present flag that is not still counts as given.
        {R"({"enableSMS": "true"})", [](const InfoAnswer& a) { return a.enableSMS == false; }},
        {R"({"enableSMS": false})", [](const InfoAnswer& a) { return a.enableSMS == false; }},
        {R"({"maintain": 1, "enableTrackingSource": "yes"})",
         [](const InfoAnswer& a) { return !a.maintain && !a.enableTrackingSource; }},
        // A number given as a text is 0; a fraction is cut.
        {R"({"server_port": "7001", "chat_port": 7002.9})",
         [](const InfoAnswer& a) { return a.serverPort == 0 && a.chatPort == 7002; }},
        // A text given as a number is "", but a present key still counts.
        {R"({"server_ip": 10, "getSessionKeyURL": 5, "country": null})",
         [](const InfoAnswer& a) { return a.serverIp.empty() && a.sessionKeyUrl == "" && a.country == ""; }},
        {R"({"payment": "test", "payment_off": 1})",
         [](const InfoAnswer& a) { return !a.paymentLive && !a.paymentOn; }},
        {R"({"isOver": 2, "sea_payment": "x"})",
         [](const InfoAnswer& a) { return a.isOver == false && a.seaPayment == 0; }},
        {R"({"isOver": 0})", [](const InfoAnswer& a) { return a.isOver == false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const auto read = readInfoAnswer(c.answer);
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(c.holds(*read));
    }
}

} // namespace
