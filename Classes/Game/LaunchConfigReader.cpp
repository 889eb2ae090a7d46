/*
 * Turns the answer's text into an InfoAnswer, one key at a time, through small field readers that
 * replace a missing or mistyped member with a neutral value. Only text that is not a JSON object
 * makes the whole reading fail. The strings are copied, so the record outlives the parsed
 * document.
 */
#include "Game/LaunchConfigReader.h"

#include <rapidjson/document.h>

namespace launch_config {

namespace {

bool flagField(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    // The number 1 and the text "true" both read as false.
    return it != object.MemberEnd() && it->value.IsTrue();
}

std::optional<std::string> optionalText(const rapidjson::Value& object, const char* name) {
    // Only an absent key gives no value; a key that holds null or a number gives an empty string,
    // which callers can tell apart.
    if (!object.HasMember(name)) return std::nullopt;
    return textField(object, name);
}

} // namespace

std::string textField(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    if (it == object.MemberEnd() || !it->value.IsString()) return std::string();
    // Passing the length keeps text with an embedded zero character whole.
    return std::string(it->value.GetString(), it->value.GetStringLength());
}

int numberField(const rapidjson::Value& object, const char* name) {
    auto it = object.FindMember(name);
    if (it == object.MemberEnd()) return 0;
    if (it->value.IsInt()) return it->value.GetInt();
    // Reached by fractions and by numbers outside int: 2.9 becomes 2. A number written as text,
    // such as "80", falls through to 0.
    if (it->value.IsNumber()) return static_cast<int>(it->value.GetDouble());
    return 0;
}

std::optional<InfoAnswer> readInfoAnswer(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) return std::nullopt;
    InfoAnswer a;
    // Tested for presence first, because flagField alone cannot tell an absent key from false.
    if (doc.HasMember("enableSMS")) a.enableSMS = flagField(doc, "enableSMS");
    a.maintain = flagField(doc, "maintain");
    a.maintainText = textField(doc, "msg");
    a.updateLink = textField(doc, "link");
    a.lowestVersion = textField(doc, "version");
    a.serverIp = textField(doc, "server_ip");
    a.serverPort = numberField(doc, "server_port");
    a.chatIp = textField(doc, "chat_ip");
    a.chatPort = numberField(doc, "chat_port");
    a.mailApi = textField(doc, "mail_api");
    a.paymentLive = textField(doc, "payment") == "live";
    a.sessionKeyUrl = optionalText(doc, "getSessionKeyURL");
    a.loginUrl = optionalText(doc, "loginURL");
    a.registerUrl = optionalText(doc, "registerURL");
    a.jsonVersion = textField(doc, "json_version");
    a.jsonUrl = textField(doc, "json_url");
    a.smsType = numberField(doc, "sms_type");
    a.defaultLogin = numberField(doc, "default_login");
    a.enableTrackingSource = flagField(doc, "enableTrackingSource");
    a.country = optionalText(doc, "country");
    if (doc.HasMember("sea_payment")) a.seaPayment = numberField(doc, "sea_payment");
    a.writeReplayUrl = optionalText(doc, "writeReplay");
    a.newVersion = optionalText(doc, "new_version");
    // Absent leaves it unset; present, only the number 1 gives true, so 2 or the text "1" gives
    // false.
    if (doc.HasMember("isOver")) a.isOver = numberField(doc, "isOver") == 1;
    // Compared as text: the JSON number 1 reads as "" and gives false.
    a.paymentOn = textField(doc, "payment_off") == "1";
    return a;
}

} // namespace launch_config
