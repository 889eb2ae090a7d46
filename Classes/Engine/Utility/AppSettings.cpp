#include "Engine/Utility/AppSettings.h"

const char* const AppSettings::kDataScramblerKey = "dataScramblerKey";
const char* const AppSettings::kStringScramblerKey = "stringScramblerKey";
const char* const AppSettings::kFallbackGameServer = "fallbackGameServer";
const char* const AppSettings::kSupportSigningSalt = "supportSigningSalt";
const char* const AppSettings::kSupportRequestPage = "supportRequestPage";
const char* const AppSettings::kFallbackChatServer = "fallbackChatServer";
const char* const AppSettings::kInfoEndpoint = "infoEndpoint";
const char* const AppSettings::kProductionInfoEndpoint1 = "productionInfoEndpoint1";
const char* const AppSettings::kProductionInfoEndpoint2 = "productionInfoEndpoint2";
const char* const AppSettings::kChatFixedAddress = "chatFixedAddress";
const char* const AppSettings::kChatFixedPort = "chatFixedPort";
const char* const AppSettings::kPartnerRefCode = "partnerRefCode";
const char* const AppSettings::kContentServer = "contentServer";
const char* const AppSettings::kSessionKeyUrl = "sessionKeyUrl";
const char* const AppSettings::kRegionalSessionKeyUrl = "regionalSessionKeyUrl";
const char* const AppSettings::kTesterIds = "testerIds";
const char* const AppSettings::kPontixAppId = "pontixAppId";
const char* const AppSettings::kPontixAppSecret = "pontixAppSecret";
const char* const AppSettings::kPontixOpenApiHost = "pontixOpenApiHost";
const char* const AppSettings::kPontixOAuthHost = "pontixOAuthHost";
const char* const AppSettings::kAnalyticsHost = "analyticsHost";
const char* const AppSettings::kAnalyticsGameKey = "analyticsGameKey";
const char* const AppSettings::kAnalyticsSecretKey = "analyticsSecretKey";
const char* const AppSettings::kAnalyticsLiveGameKey = "analyticsLiveGameKey";
const char* const AppSettings::kAnalyticsLiveSecretKey = "analyticsLiveSecretKey";
const char* const AppSettings::kAdjustPurchaseToken = "adjustPurchaseToken";
const char* const AppSettings::kAdjustLoginToken = "adjustLoginToken";
const char* const AppSettings::kStorePublicKey = "storePublicKey";
const char* const AppSettings::kStorePublicKeyDunmarch = "storePublicKeyDunmarch";
const char* const AppSettings::kStorePublicKeyOther = "storePublicKeyOther";
const char* const AppSettings::kShareStoreLink = "shareStoreLink";
const char* const AppSettings::kSharePicture = "sharePicture";

namespace {

// Built-in defaults. The data scrambler key must match what packs the scrambled resources.
const std::map<std::string, std::string>& defaults() {
    static const std::map<std::string, std::string> table = {
        {AppSettings::kDataScramblerKey, "vKelnorTasp4_Wq"},
        {AppSettings::kStringScramblerKey, "morvask"},
        {AppSettings::kFallbackGameServer, "127.0.0.1"},
        {AppSettings::kSupportSigningSalt, "q7Rt2mVx9KpL4wZc"},
        {AppSettings::kSupportRequestPage, "https://support.brakmoor.example/gui-yeu-cau-trong-game.html"},
        {AppSettings::kFallbackChatServer, "127.0.0.1"},
        {AppSettings::kInfoEndpoint, "https://info.brakmoor.net/info/"},
        {AppSettings::kProductionInfoEndpoint1, "https://info.brakmoor.net/info/"},
        {AppSettings::kProductionInfoEndpoint2, "https://info2.brakmoor.net/info/"},
        {AppSettings::kChatFixedAddress, BRAKMOOR_CHAT_FIXED_ADDRESS},
        {AppSettings::kChatFixedPort, std::to_string(BRAKMOOR_CHAT_FIXED_PORT)},
        {AppSettings::kPartnerRefCode, "brakpartner"},
        {AppSettings::kContentServer, "https://content.brakmoor.net"},
        {AppSettings::kSessionKeyUrl, "https://portal.brakmoor.net/api/?service_name=getSessionKeyGame"},
        {AppSettings::kRegionalSessionKeyUrl, "https://portal-id.brakmoor.net/api/"},
        {AppSettings::kTesterIds, "100001,100002,100003,100004,100005,100006,100007,100008,100009"},
        {AppSettings::kPontixAppId, "4817203958164027351"},
        {AppSettings::kPontixAppSecret, "Xk4Rm9Tq2Lw7Vb3Nc8Hd"},
        {AppSettings::kPontixOpenApiHost, "https://openapi.pontix.example"},
        {AppSettings::kPontixOAuthHost, "https://oauth.pontix.example"},
        {AppSettings::kAnalyticsHost, "https://analytics.brakmoor.net"},
        {AppSettings::kAnalyticsGameKey, "5c1e9a7d3b20f4e86a9d1c7b3e5f0a24"},
        {AppSettings::kAnalyticsSecretKey, "8e3b1f6a0d9c47e2b5a81f3c6d0e9b72a4c5f1d8"},
        {AppSettings::kAnalyticsLiveGameKey, "a47f02c9e1b6d3850f2e7a9c4b1d6e83"},
        {AppSettings::kAnalyticsLiveSecretKey, "2d6f9b1e4a7c03e8f5b2d9a6c1e4f7b0a3d8c5e2"},
        {AppSettings::kAdjustPurchaseToken, "q4m8x2"},
        {AppSettings::kAdjustLoginToken, "h7t3k9"},
        {AppSettings::kStorePublicKey, "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAbrakmoorStoreKey"},
        {AppSettings::kStorePublicKeyDunmarch, "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAdunmarchStoreKey"},
        {AppSettings::kStorePublicKeyOther, "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAvarnholdStoreKey"},
        {AppSettings::kShareStoreLink, "https://play.google.com/store/apps/details?id=com.talvik.brakmoor"},
        {AppSettings::kSharePicture, "https://content.brakmoor.net/share/town_hall.png"},
    };
    return table;
}

std::mutex gInstanceMutex;

} // namespace

AppSettings* AppSettings::getInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    return ManagerInstance::getInstance();
}

void AppSettings::destroyInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    ManagerInstance::destroyInstance();
}

std::string AppSettings::getString(const std::string& name) const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = overrides_.find(name);
        if (it != overrides_.end()) return it->second;
    }
    auto it = defaults().find(name);
    return it == defaults().end() ? std::string() : it->second;
}

void AppSettings::setString(const std::string& name, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (value.empty()) {
        overrides_.erase(name);
    } else {
        overrides_[name] = value;
    }
}

bool AppSettings::hasSetting(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return overrides_.count(name) != 0 || defaults().count(name) != 0;
}

void AppSettings::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    overrides_.clear();
}
