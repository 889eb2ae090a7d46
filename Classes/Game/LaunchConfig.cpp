/*
 * Holds the process-wide launch values with their starting contents, a way to restore them, and
 * the check for link settings. The values are plain globals without locking or change notice, so
 * readers see whatever was written last.
 */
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
namespace {
constexpr const char* kDefaultVideoChannel = "https://www.youtube.com/@brakmoor";
constexpr const char* kDefaultCommunityGroup = "https://www.facebook.com/groups/brakmoor";
constexpr const char* kDefaultFanPageName = "brakmoor";
constexpr const char* kDefaultFanPageId = "100000000000000";
constexpr const char* kDefaultWebsite = "https://brakmoor.com";
} // namespace
std::string URL_VIDEO_CHANNEL = kDefaultVideoChannel;
std::string URL_COMMUNITY_GROUP = kDefaultCommunityGroup;
std::string FAN_PAGE_NAME = kDefaultFanPageName;
std::string FAN_PAGE_ID = kDefaultFanPageId;
std::string URL_WEBSITE = kDefaultWebsite;
// Registers the reset under a name with the engine's reset steps while static objects are being
// built.
static const engine::ResetStep resetLaunch("launch configuration", [] { resetLaunchConfig(); });

// Repeats the initial values above by hand, so a new or changed global must be updated in both
// places; the link defaults share their constants.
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
    URL_VIDEO_CHANNEL = kDefaultVideoChannel;
    URL_COMMUNITY_GROUP = kDefaultCommunityGroup;
    FAN_PAGE_NAME = kDefaultFanPageName;
    FAN_PAGE_ID = kDefaultFanPageId;
    URL_WEBSITE = kDefaultWebsite;
}

bool isUsableLink(const std::string& text, bool numeric, bool address) {
    constexpr size_t kMaxLinkLength = 256;
    if (text.empty() || text.size() > kMaxLinkLength) return false;
    // numeric is tested first and decides alone, so address has no effect when both are set.
    if (numeric) return text.find_first_not_of("0123456789") == std::string::npos;
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '<' || c == '>' || c == 127) return false;
    if (!address) return text.find_first_of("/?#&") == std::string::npos;
    // The prefix is 8 characters long, so at least one more must follow it.
    return text.rfind("https://", 0) == 0 && text.size() > 8;
}
