#include "Game/Network/Login/LumomeOAuth.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/LoginView.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/base/Log.h"
#include "engine/base/Md5.h"
#include "engine/files/UserDefault.h"

#include <rapidjson/document.h>

namespace {
constexpr int kConnectSeconds = 10;
constexpr int kReadSeconds = 5;

// The JSON object between the first "{" and the last "}" of the portal's answer.
bool parsePortal(const char* text, rapidjson::Document& doc) {
    const std::string all = text ? text : "";
    const auto open = all.find('{');
    const auto close = all.rfind('}');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    const std::string part = all.substr(open, close - open + 1);
    doc.Parse<rapidjson::kParseIterativeFlag>(part.c_str(), part.size());
    return !doc.HasParseError() && doc.IsObject();
}

int status(const rapidjson::Document& doc) {
    auto it = doc.FindMember("status");
    return it != doc.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : -1;
}

std::string sidOf(const rapidjson::Document& doc) {
    auto data = doc.FindMember("data");
    if (data == doc.MemberEnd() || !data->value.IsObject()) return std::string();
    auto sid = data->value.FindMember("sid");
    return sid != data->value.MemberEnd() && sid->value.IsString() ? sid->value.GetString() : std::string();
}
} // namespace

LumomeOAuth* LumomeOAuth::create() {
    auto* o = new LumomeOAuth();
    o->autorelease();
    return o;
}

std::string LumomeOAuth::md5Hex(const std::string& text) { return engine::md5Hex(text); }

std::string LumomeOAuth::formBody(const std::string& name, const std::string& digest) {
    return "username=" + Utility::UrlEncode(name) + "&password=" + Utility::UrlEncode(digest);
}

void LumomeOAuth::post(const std::string& url, const char* tag, engine::SEL_HttpResponse handler) {
    const std::string body = formBody(userName, passwordDigest);
    auto* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setHeaders({"Content-Type: application/x-www-form-urlencoded"});
    request->setRequestData(body.data(), body.size());
    request->setTag(tag);
    request->setResponseCallback(this, handler);
    engine::HttpClient::getInstance()->send(request);
}

void LumomeOAuth::onLogin(const char* name, const char* password) {
    userName = name ? name : "";
    passwordDigest = md5Hex(password ? password : "");
    post(TokenMgr::getInstance()->getLoginUrl(), "LUMOME_LOGIN", httpresponse_selector(LumomeOAuth::responeLogin));
    engine::HttpClient::getInstance()->setTimeoutForConnect(kConnectSeconds);
    engine::HttpClient::getInstance()->setTimeoutForRead(kReadSeconds);
}

void LumomeOAuth::onRegister(const char* name, const char* password) {
    userName = name ? name : "";
    passwordDigest = md5Hex(password ? password : "");
    post(TokenMgr::getInstance()->getRegisterUrl(), "LUMOME_REGISTER",
         httpresponse_selector(LumomeOAuth::responeRegister));
}

void LumomeOAuth::responeLogin(engine::Ref*, engine::Ref* object) {
    DialogsView::get().hideWaiting();
    auto* response = dynamic_cast<engine::HttpResponse*>(object);
    if (response && response->isSucceed() && response->getResponseCode() == 200) {
        parseDataLogin(response->getResponseDataString().c_str());
        return;
    }
    engine::RefPtr<LumomeOAuth> self(this);
    DialogsView::get().showMessage(localizedText("thongbao"), localizedText("LOGIN_LUMOME_FAIL"), localizedText("BACK"),
                                   [self] { self->onLoginLumomeError(); });
}

void LumomeOAuth::parseDataLogin(const char* text) {
    rapidjson::Document doc;
    if (parsePortal(text, doc) && status(doc) == 3) {
        TokenMgr::getInstance()->setSocial(1);
        sid = sidOf(doc);
        engine::UserDefault::getInstance()->setStringForKey("lvx_username", userName);
        engine::UserDefault::getInstance()->flush();
        engine::log("portal log-in accepted");
        responeAccessToken();
        return;
    }
    engine::log("portal log-in refused");
    PlatformUtil::responseAccessToken("", 1);
}

void LumomeOAuth::responeRegister(engine::Ref*, engine::Ref* object) {
    DialogsView::get().hideWaiting();
    auto* response = dynamic_cast<engine::HttpResponse*>(object);
    if (!response) {
        LoginView::get().displayErrorRegister(1);
        return;
    }
    if (!response->isSucceed() || response->getResponseCode() != 200) {
        LoginView::get().displayErrorRegister(2);
        return;
    }
    parseDataRegister(response->getResponseDataString().c_str());
}

void LumomeOAuth::parseDataRegister(const char* text) {
    rapidjson::Document doc;
    const bool parsed = parsePortal(text, doc);
    const int code = parsed ? status(doc) : 1;
    if (code == 3) {
        // The new account logs in as a portal account, whatever type was chosen before.
        TokenMgr::getInstance()->setSocial(1);
        engine::UserDefault::getInstance()->setStringForKey("lvx_username", userName);
        engine::UserDefault::getInstance()->flush();
        sid = sidOf(doc);
        engine::RefPtr<LumomeOAuth> self(this);
        DialogsView::get().showMessage(localizedText("thongbao"), localizedText("REGISTER_ALERT_DONE"),
                                       localizedText("YES"), [self] { self->responeAccessToken(); });
        return;
    }
    LoginView::get().displayErrorRegister(code);
}

void LumomeOAuth::responeAccessToken() { PlatformUtil::responseAccessToken(sid, 0); }

void LumomeOAuth::onRegisterSuccess() {
    // The account is logged in with its session id (as accepting the registration message
    // does): passing the digest on to the log-in dialog would digest it a second time.
    LoginView::get().closeRegisterDialog();
    responeAccessToken();
}
