#pragma once
// Reads the information server's answer (a JSON object) into a plain record; the preload screen
// applies it to the launch configuration. Nothing here changes any state.
#include <rapidjson/fwd.h>

#include <optional>
#include <string>

namespace launch_config {

// What the answer says. A text missing (or not a text) reads as "", a number as 0, a flag is set
// only by the literal true; the optional members are the keys whose absence changes nothing.
struct InfoAnswer {
    std::optional<bool> enableSMS;             // "enableSMS"
    bool maintain = false;                     // "maintain"
    std::string maintainText;                  // "msg"
    std::string updateLink;                    // "link"
    std::string lowestVersion;                 // "version": older clients must update
    std::string serverIp;                      // "server_ip"
    int serverPort = 0;                        // "server_port"
    std::string chatIp;                        // "chat_ip"
    int chatPort = 0;                          // "chat_port"
    std::string mailApi;                       // "mail_api"
    bool paymentLive = false;                  // "payment" is "live"
    std::optional<std::string> sessionKeyUrl;  // "getSessionKeyURL"
    std::optional<std::string> loginUrl;       // "loginURL"
    std::optional<std::string> registerUrl;    // "registerURL"
    std::string jsonVersion;                   // "json_version"
    std::string jsonUrl;                       // "json_url"
    int smsType = 0;                           // "sms_type"
    int defaultLogin = 0;                      // "default_login"
    bool enableTrackingSource = false;         // "enableTrackingSource"
    std::optional<std::string> country;        // "country"
    std::optional<int> seaPayment;             // "sea_payment"
    std::optional<std::string> writeReplayUrl; // "writeReplay"
    std::optional<std::string> newVersion;     // "new_version"
    std::optional<bool> isOver;                // "isOver" is 1
    bool paymentOn = false;                    // "payment_off" is "1", which the game takes as payment on
};

// The answer text read; nothing when it is not a JSON object.
std::optional<InfoAnswer> readInfoAnswer(const std::string& text);

// A member of a JSON object: a text ("" when missing or not a text), a number (0 when missing or
// not a number; a fraction is cut toward zero).
std::string textField(const rapidjson::Value& object, const char* name);
int numberField(const rapidjson::Value& object, const char* name);

} // namespace launch_config
