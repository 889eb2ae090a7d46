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

// Every value back to its value at load (tests).
void resetLaunchConfig();
