#include "Game/Network/Social/PontixUtility.h"

#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Friends/FriendPontixData.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

#include <rapidjson/document.h>

int PontixUtility::cusPos = 0;
ENGINE_RESETS_TO_START(PontixUtility::cusPos);

namespace {

std::string setting(const char* name) { return AppSettings::getInstance()->getString(name); }

// The answer's body when the transfer succeeded with status 200 and the body is within the cap;
// otherwise false with a log line naming the request (never its address).
bool answerBody(engine::Ref* object, std::string* body) {
    auto* response = dynamic_cast<engine::HttpResponse*>(object);
    if (!response) return false;
    const std::string& tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : std::string();
    if (!response->isSucceed() || response->getResponseCode() != 200) {
        engine::log("PontixUtility: %s failed (status %d)", tag.c_str(), response->getResponseCode());
        return false;
    }
    if (response->getResponseData()->size() > PontixUtility::kMaxAnswerBytes) {
        engine::log("PontixUtility: %s answer above %zu bytes, refused", tag.c_str(), PontixUtility::kMaxAnswerBytes);
        return false;
    }
    *body = response->getResponseDataString();
    return true;
}

// Parses an answer that must be a JSON object; false with a log line otherwise.
bool parseObject(const std::string& body, const char* what, rapidjson::Document* doc) {
    doc->Parse<rapidjson::kParseIterativeFlag>(body.c_str(), body.size());
    if (doc->HasParseError() || !doc->IsObject()) {
        engine::log("PontixUtility: the %s answer is not a JSON object", what);
        return false;
    }
    return true;
}

// A 64-bit user id as decimal text; empty when the value is no integer.
std::string decimalId(const rapidjson::Value* value) {
    if (!value) return std::string();
    if (value->IsInt64()) return std::to_string(value->GetInt64());
    if (value->IsUint64()) return std::to_string(value->GetUint64());
    return std::string();
}

std::string joinedIds(const std::vector<std::string>& ids) {
    std::string joined;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) joined += ";";
        joined += Utility::UrlEncode(ids[i]);
    }
    return joined;
}

} // namespace

void PontixUtility::instanceEnding() {}

// ---- addresses -----------------------------------------------------------------------------

std::string PontixUtility::tokenUrl(const std::string& code) const {
    return setting(AppSettings::kPontixOAuthHost) +
           "/v2/access_token?app_id=" + Utility::UrlEncode(setting(AppSettings::kPontixAppId)) +
           "&app_secret=" + Utility::UrlEncode(setting(AppSettings::kPontixAppSecret)) +
           "&code=" + Utility::UrlEncode(code);
}

std::string PontixUtility::profileUrl() const {
    return setting(AppSettings::kPontixOpenApiHost) +
           "/query?act=profile&appid=" + Utility::UrlEncode(setting(AppSettings::kPontixAppId)) +
           "&accessTok=" + Utility::UrlEncode(accessToken) + "&version=2";
}

std::string PontixUtility::friendPageUrl() const {
    return setting(AppSettings::kPontixOpenApiHost) +
           "/query?act=lstfri&appid=" + Utility::UrlEncode(setting(AppSettings::kPontixAppId)) +
           "&accessTok=" + Utility::UrlEncode(accessToken) + "&pos=" + std::to_string(cusPos) +
           "&count=" + std::to_string(kFriendPageSize) + "&version=2";
}

std::string PontixUtility::messageUrl(const std::string& act, const std::vector<std::string>& ids,
                                      const std::string& text) const {
    std::string url = setting(AppSettings::kPontixOpenApiHost) + "/message?act=" + Utility::UrlEncode(act) +
                      "&appid=" + Utility::UrlEncode(setting(AppSettings::kPontixAppId)) +
                      "&accessTok=" + Utility::UrlEncode(accessToken) + "&fromuid=" + Utility::UrlEncode(uid) +
                      "&touid=" + joinedIds(ids) + "&message=" + Utility::UrlEncode(text);
    if (!imageUrl.empty()) url += "&image=" + Utility::UrlEncode(imageUrl);
    return url + "&isnotify=true&version=2";
}

std::string PontixUtility::uploadUrl() const { return setting(AppSettings::kPontixOpenApiHost) + "/upload"; }

void PontixUtility::get(const std::string& url, const char* tag, engine::SEL_HttpResponse selector) {
    auto* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setTag(tag);
    request->setResponseCallback(this, selector);
    engine::log("PontixUtility: %s sent", tag);
    engine::HttpClient::getInstance()->send(request);
}

// ---- access token --------------------------------------------------------------------------

void PontixUtility::getTokenPontix() {
    if (!accessToken.empty()) return;
    get(tokenUrl(PlatformUtil::getPontixToken()), "PONTIX_TOKEN", httpresponse_selector(PontixUtility::onGetToken));
}

void PontixUtility::getTokenPontixNative() {
    if (!accessToken.empty()) {
        PlatformUtil::logoutPontix();
        return;
    }
    get(tokenUrl(PlatformUtil::getPontixToken()), "PONTIX_TOKEN_NATIVE",
        httpresponse_selector(PontixUtility::onGetTokenNative));
}

void PontixUtility::onGetToken(engine::Ref*, engine::Ref* response) {
    std::string body;
    if (!answerBody(response, &body)) return;
    rapidjson::Document doc;
    if (!parseObject(body, "access token", &doc)) return;
    const rapidjson::Value* token = jsonMember(doc, "access_token");
    if (token && token->IsString()) accessToken.assign(token->GetString(), token->GetStringLength());
    upPhoto();
}

void PontixUtility::onGetTokenNative(engine::Ref*, engine::Ref* response) {
    std::string body;
    if (!answerBody(response, &body)) return;
    rapidjson::Document doc;
    const rapidjson::Value* token = nullptr;
    if (parseObject(body, "access token", &doc)) token = jsonMember(doc, "access_token");
    if (token && token->IsString() && token->GetStringLength() > 0) {
        accessToken.assign(token->GetString(), token->GetStringLength());
        upPhoto();
        getPontixProfileNative();
        getPontixFriendNative();
        return;
    }
    engine::log("PontixUtility: the access token answer has no access_token");
    DialogsView::get().showMessage(localizedText("NOTIFY_TITLE"), localizedText("CONNECT_TO_PONTIX_FAIL"), "");
    PlatformUtil::logoutPontix();
}

// ---- profile -------------------------------------------------------------------------------

void PontixUtility::getPontixProfileNative() {
    if (accessToken.empty()) return;
    get(profileUrl(), "PONTIX_PROFILE", httpresponse_selector(PontixUtility::onGetProfileNative));
}

void PontixUtility::onGetProfileNative(engine::Ref*, engine::Ref* response) {
    std::string body;
    if (!answerBody(response, &body)) return;
    rapidjson::Document doc;
    if (!parseObject(body, "profile", &doc)) return;
    const rapidjson::Value* result = jsonMember(doc, "result");
    std::string id = result ? decimalId(jsonMember(*result, "userId")) : std::string();
    if (id.empty()) {
        engine::log("PontixUtility: the profile answer has no result.userId");
        return;
    }
    uid = id;
    sendPontixId();
}

void PontixUtility::onGetProfile(const std::string& json) {
    rapidjson::Document doc;
    std::string id;
    if (parseObject(json, "Java side's profile", &doc)) id = decimalId(jsonMember(doc, "userId"));
    if (id.empty()) {
        engine::log("PontixUtility: the Java side's profile has no userId");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(profileMutex_);
        pendingProfileUid_ = id;
    }
    // The scheduler's hand-over queue is the one part of it safe from another thread.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([] {
        if (PontixUtility* self = PontixUtility::getCurInstance()) self->runRequestToken(0);
    });
}

void PontixUtility::runRequestToken(float) {
    {
        std::lock_guard<std::mutex> lock(profileMutex_);
        if (pendingProfileUid_.empty()) return; // ran already for this profile
        uid = pendingProfileUid_;
        pendingProfileUid_.clear();
    }
    getTokenPontix();
    sendPontixId();
}

void PontixUtility::sendPontixId() {
    ServerCommunication* session = ServerCommunication::getCurInstance();
    if (!session) {
        engine::log("PontixUtility: no game session for the messenger id");
        return;
    }
    auto* packet = new CmdSendCustomMessage(kSetPontixIdCommand);
    packet->putString(uid);
    packet->pack();
    session->waitToSend(packet);
}

// ---- friends -------------------------------------------------------------------------------

void PontixUtility::getPontixFriendNative() {
    cusPos = 0;
    FriendPontixData::getInstance()->resetAllData();
    doGetPontixFriend();
}

void PontixUtility::doGetPontixFriend() {
    if (accessToken.empty()) return;
    get(friendPageUrl(), "PONTIX_FRIENDS", httpresponse_selector(PontixUtility::onGetFriendNative));
}

void PontixUtility::onGetFriendNative(engine::Ref*, engine::Ref* response) {
    std::string body;
    if (!answerBody(response, &body)) return;
    rapidjson::Document doc;
    if (!parseObject(body, "friend page", &doc)) return;
    const rapidjson::Value* result = jsonMember(doc, "result");
    if (!result || !result->IsArray()) {
        engine::log("PontixUtility: the friend page has no result list");
        return;
    }
    const int entries = static_cast<int>(result->Size());
    cusPos += entries;
    FriendPontixData::getInstance()->addFromJson(body);
    if (entries == kFriendPageSize) {
        doGetPontixFriend();
    } else {
        FriendPontixData::getInstance()->initFromNative();
    }
}

void PontixUtility::onGetFriend(const std::string& json) {
    // The Java side may call from its own thread: the text goes over on the main thread.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([json] {
        FriendPontixData::data = json;
        FriendPontixData::getInstance()->onGetFriendData();
    });
}

// ---- messages ------------------------------------------------------------------------------

void PontixUtility::sendFriendMessage(const std::vector<std::string>& ids, const std::string& text) {
    sendMessage("image", ids, text);
}

void PontixUtility::sendInviteMessage(const std::vector<std::string>& ids, const std::string& text) {
    sendMessage("invite", ids, text);
}

void PontixUtility::sendMessage(const char* act, const std::vector<std::string>& ids, const std::string& text) {
    if (ids.empty()) return;
    get(messageUrl(act, ids, text), "PONTIX_MESSAGE", httpresponse_selector(PontixUtility::onSendMessage));
}

void PontixUtility::onSendMessage(engine::Ref*, engine::Ref* object) {
    auto* response = dynamic_cast<engine::HttpResponse*>(object);
    if (response) engine::log("PontixUtility: message answered (status %d)", response->getResponseCode());
}

// ---- picture -------------------------------------------------------------------------------

void PontixUtility::finishUpPhoto(std::string answer) {
    rapidjson::Document doc;
    if (answer.size() > kMaxAnswerBytes || !parseObject(answer, "upload", &doc)) return;
    const rapidjson::Value* error = jsonMember(doc, "error");
    const rapidjson::Value* result = jsonMember(doc, "result");
    if (!error || !error->IsInt() || error->GetInt() != 0 || !result || !result->IsString()) {
        engine::log("PontixUtility: the picture upload failed");
        return;
    }
    if (PontixUtility* self = getCurInstance()) self->imageUrl.assign(result->GetString(), result->GetStringLength());
}
