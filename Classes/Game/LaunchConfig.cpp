#include "Game/LaunchConfig.h"

#include "engine/base/InstanceRegistry.h"

int DEVELOPER_MODE = 1;
std::string CUR_VERSION;
std::string JSON_VERSION;
int SOURCE_CLIENT = 0;
std::string SOURCE_REF;
bool NEED_LOG = false;
bool AUTO_LOGIN = false;
std::string SERVER_IP;
int SERVER_PORT = 0;
std::string SERVER_IP_CHAT;
int SERVER_PORT_CHAT = 0;
std::string URL_GET_MESSAGE;
bool enableSMS = true;
int smsType = 0;
int cardType = 0;
int defaultLogin = 0;
bool enableTrackingSource = false;
static const engine::ResetStep resetLaunch("launch configuration", [] { resetLaunchConfig(); });

void resetLaunchConfig() {
    DEVELOPER_MODE = 1;
    CUR_VERSION.clear();
    JSON_VERSION.clear();
    SOURCE_CLIENT = 0;
    SOURCE_REF.clear();
    NEED_LOG = false;
    AUTO_LOGIN = false;
    SERVER_IP.clear();
    SERVER_PORT = 0;
    SERVER_IP_CHAT.clear();
    SERVER_PORT_CHAT = 0;
    URL_GET_MESSAGE.clear();
    enableSMS = true;
    smsType = 0;
    cardType = 0;
    defaultLogin = 0;
    enableTrackingSource = false;
}
