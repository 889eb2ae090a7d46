#pragma once
// The launch configuration: process-wide values read from "Config.json" and from the
// information server's answer by the preload screen, and read by many parts of the game.
#include <string>

extern int DEVELOPER_MODE;      // "buildType"
extern std::string CUR_VERSION; // "clientVersion"
extern std::string JSON_VERSION;
extern int SOURCE_CLIENT;      // "storeType"
extern std::string SOURCE_REF; // "refCode"
extern bool NEED_LOG;
extern bool AUTO_LOGIN;
extern std::string SERVER_IP;
extern int SERVER_PORT;
extern std::string SERVER_IP_CHAT;
extern int SERVER_PORT_CHAT;
extern std::string URL_GET_MESSAGE;
extern bool enableSMS;
extern int smsType;
extern int cardType;
extern int defaultLogin;
extern bool enableTrackingSource;
// The community links of the settings dialog: deployment settings ("videoChannelUrl",
// "communityGroupUrl", "fanPageName", "fanPageId", "websiteUrl" of "Config.json"), defaults
// otherwise.
extern std::string URL_VIDEO_CHANNEL;
extern std::string URL_COMMUNITY_GROUP;
extern std::string FAN_PAGE_NAME;
extern std::string FAN_PAGE_ID;
extern std::string URL_WEBSITE;
// A link setting fit to use: digits only (`numeric`), an "https://" address (`address`) or a
// plain page name; nothing blank, no space or quote, at most 256 bytes.
bool isUsableLink(const std::string& text, bool numeric, bool address);

// Every value back to its value at load (tests).
void resetLaunchConfig();
