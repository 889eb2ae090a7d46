#include "Game/Network/Login/TokenMgr.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/LoginView.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"

#include <rapidjson/document.h>

int TokenMgr::buildLocalize = 0;
ENGINE_RESETS_TO_START(TokenMgr::buildLocalize);

namespace {
constexpr int kPreloadScreenId = 1;
constexpr int kConnectSeconds = 10;
constexpr int kReadSeconds = 5;
} // namespace

TokenMgr::TokenMgr() {
    sessionKeyUrl = AppSettings::getInstance()->getString(AppSettings::kSessionKeyUrl);
    referrer = engine::UserDefault::getInstance()->getStringForKey("referrer", "");
}

TokenMgr::~TokenMgr() = default;

void TokenMgr::setAccountName(const std::string& value) {
    const auto at = value.find('@');
    accountName = at == std::string::npos ? value : value.substr(0, at);
}

void TokenMgr::setSocial(int type) {
    socialType = type;
    switch (type) {
    case 0: socialName = "google"; break;
    case 1: socialName = "lacc"; break;
    case 2: socialName = "facebook"; break;
    case 3: socialName = "lpp"; break;
    case 4: socialName = "gamecenter"; break;
    case 5: socialName = "local"; break;
    case 6: socialName = "pontix"; break;
    default: break;
    }
}

std::string TokenMgr::getSocialName() const {
    switch (engine::UserDefault::getInstance()->getIntegerForKey("key_last_social", -1)) {
    case 0: return "google";
    case 1: return "lumome";
    case 2: return "facebook";
    case 3: return "lpp";
    case 4: return "gamecenter";
    case 5: return "local";
    case 6: return "pontix";
    default: return std::string();
    }
}

void TokenMgr::saveLastSocial(int type) {
    engine::UserDefault::getInstance()->setIntegerForKey("key_last_social", type);
    engine::UserDefault::getInstance()->flush();
}

void TokenMgr::saveSessionKey(const std::string& key) {
    engine::UserDefault::getInstance()->setStringForKey("session_key", key);
    engine::UserDefault::getInstance()->flush();
    saveLastSocial(socialType);
}

void TokenMgr::clearSessionKey() {
    engine::UserDefault::getInstance()->setStringForKey("session_key", "");
    engine::UserDefault::getInstance()->flush();
    saveLastSocial(-1);
}

void TokenMgr::sendLogin(const std::string& key) {
    engine::log("log-in with a session key of %zu characters", key.size());
    ServerCommunication::getInstance()->login(key);
}

void TokenMgr::autoLogin() {
    CityMgr::getInstance()->startTimeOutForLogin();
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    const int last = defaults->getIntegerForKey("key_last_social", -1);
    if (last >= 0 && AUTO_LOGIN) {
        setSocial(last);
    } else if (!AUTO_LOGIN) {
        setSocial(5);
        sendLogin(std::to_string(GameDataMgr::uId));
        return;
    } else {
        setSocial(defaultLogin);
    }
    engine::log("auto login with %s", socialName.c_str());
    const std::string stored = defaults->getStringForKey("session_key", "");
    if (!stored.empty()) {
        sendLogin(stored);
        return;
    }
    if (socialType == 1) {
        accessToken = defaults->getStringForKey("key_accesstoken", "");
        if (!accessToken.empty()) {
            loginLumoPlay(accessToken.c_str(), 1);
        } else {
            CityMgr::getInstance()->stopTimeOutForLogin();
            LoginView::get().startLoginDialog();
        }
        return;
    }
    engine::log("request accesstoken with %s", socialName.c_str());
    PlatformUtil::getAccessToken(socialType);
}

void TokenMgr::responseAccessToken(const std::string& token, int error) {
    if (error != 0) {
        CityMgr::getInstance()->stopTimeOutForLogin();
        LoginView::get().loginError(error);
        return;
    }
    accessToken.clear();
    if (socialType != 1) {
        loginLumoPlay(token.c_str(), socialType);
        return;
    }
    accessToken = token;
    engine::UserDefault::getInstance()->setStringForKey("key_accesstoken", token);
    engine::UserDefault::getInstance()->flush();
    doChangeAccount();
}

void TokenMgr::doChangeAccount() {
    clearSessionKey();
    saveLastSocial(socialType);
    if (fr::GuiMgr::shared()->getCurrentScreenId() == kPreloadScreenId)
        autoLogin();
    else
        PlatformUtil::resetApp();
}

std::string TokenMgr::sessionKeyForm(const std::string& token) const {
    std::string body = "gameId=";
    body += SOURCE_CLIENT == 101 ? "50004" : "102";
    body += "&clientInfo=tarnmobile";
    body += "&social=" + Utility::UrlEncode(socialName);
    body += "&accessToken=" + Utility::UrlEncode(token);
    body += "&distribution=orvo";
    body += "&deviceId=" + Utility::UrlEncode(PlatformUtil::getDeviceID());
    body += "&partnerId=ykn";
    return body;
}

void TokenMgr::sendSessionKeyRequest(engine::Ref* object) {
    auto* request = static_cast<engine::HttpRequest*>(object);
    request->setResponseCallback(this, httpresponse_selector(TokenMgr::onResponseLoginLumoPlay));
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->send(request);
    client->setTimeoutForConnect(kConnectSeconds);
    client->setTimeoutForRead(kReadSeconds);
}

void TokenMgr::loginLumoPlay(const char* token, int type) {
    if (buildLocalize == 1) {
        loginLumoPlayIndo(token, type);
        return;
    }
    const std::string body = sessionKeyForm(token ? token : "");
    auto* request = engine::HttpRequest::create();
    request->setUrl(sessionKeyUrl);
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setHeaders({"Content-Type: application/x-www-form-urlencoded"});
    request->setRequestData(body.data(), body.size());
    request->setTag("LUMOME_LOGIN");
    engine::log("session key requested for %s", socialName.c_str());
    sendSessionKeyRequest(request);
}

void TokenMgr::loginLumoPlayIndo(const char* token, int) {
    std::string url = AppSettings::getInstance()->getString(AppSettings::kRegionalSessionKeyUrl);
    url += "?service_name=getSessionKey&gameId=104&clientInfo=tarnmobile_indo&social=" + Utility::UrlEncode(socialName);
    url += "&accessToken=" + Utility::UrlEncode(token ? token : "");
    url += "&distribution=1&deviceId=1&partnerId=1";
    auto* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setTag("INDO_LOGIN");
    sendSessionKeyRequest(request);
}

void TokenMgr::onResponseLoginLumoPlay(engine::Ref*, engine::Ref* object) {
    auto* response = dynamic_cast<engine::HttpResponse*>(object);
    if (!response || !response->isSucceed() || response->getResponseCode() != 200) {
        // Silent: the log-in time-out ends the attempt.
        engine::log("session key request failed");
        return;
    }
    parseDataLogin(response->getResponseDataString().c_str());
}

void TokenMgr::parseDataLogin(const char* text) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(text ? text : "");
    const bool usable = !doc.HasParseError() && doc.IsObject() && doc.HasMember("sessionKey") &&
                        doc.HasMember("error") && doc["error"].IsInt() && doc["error"].GetInt() == 0 &&
                        doc["sessionKey"].IsString();
    if (!usable) {
        engine::log("session key answer refused");
        LoginView::get().startLoginErrorDialog();
        return;
    }
    const std::string key(doc["sessionKey"].GetString(), doc["sessionKey"].GetStringLength());
    saveSessionKey(key);
    sendLogin(key);
}
