#include "Game/Network/Social/SocialMgr.h"

#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"

#include <cstdlib>

namespace {
constexpr const char* kUserNameKey = "Facebook_userName";
constexpr const char* kUserIdKey = "Facebook_userId";
constexpr const char* kAvatarKey = "Facebook_avatar";
constexpr const char* kConnectedKey = "Facebook_isConnected";
} // namespace

// ---- FacebookUser --------------------------------------------------------------------------

void FacebookUser::init() {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    userName = defaults->getStringForKey(kUserNameKey);
    userId = defaults->getStringForKey(kUserIdKey);
    avatar = defaults->getStringForKey(kAvatarKey);
    connected = defaults->getBoolForKey(kConnectedKey, false);
}

void FacebookUser::saveToLocal() {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    defaults->setStringForKey(kUserNameKey, userName);
    defaults->setStringForKey(kUserIdKey, userId);
    defaults->setStringForKey(kAvatarKey, avatar);
    defaults->setBoolForKey(kConnectedKey, connected);
    defaults->flush();
}

void FacebookUser::setConnected(bool value) {
    connected = value;
    engine::UserDefault::getInstance()->setBoolForKey(kConnectedKey, value);
    engine::UserDefault::getInstance()->flush();
}

// ---- SendSetInfoFacebook -------------------------------------------------------------------

SendSetInfoFacebook::SendSetInfoFacebook() : CPacket(kCapacity) {
    setCommandId(kCommand);
    setControllerId(1);
}

void SendSetInfoFacebook::putData() {
    putString(first);
    putString(second);
    putString(third);
    pack();
}

// ---- SocialMgr -----------------------------------------------------------------------------

SocialMgr::~SocialMgr() { delete user; }

void SocialMgr::init() {
    user = new FacebookUser();
    user->init();
}

void SocialMgr::newGameId() {
    delete user;
    user = new FacebookUser();
    user->saveToLocal();
}

void SocialMgr::setFacebookData(const std::string& name, const std::string& id, const std::string& avatar) {
    user->userName = name;
    user->userId = id;
    user->avatar = avatar;
    user->setConnected(true);
    user->saveToLocal();
}

void SocialMgr::sendInfoFacebookUser(const std::string& a, const std::string& b, const std::string& c) {
    // On the game-server session: the socket client started last is the chat server's.
    ServerCommunication* session = ServerCommunication::getCurInstance();
    if (!session) {
        engine::log("SocialMgr: no game session for the Facebook user");
        return;
    }
    auto* packet = new SendSetInfoFacebook();
    packet->first = b;
    packet->second = c;
    packet->third = a;
    packet->putData();
    session->waitToSend(packet);
}

// ---- SocialInfo ----------------------------------------------------------------------------

void SocialInfo::initSocial(const char* idText, const rapidjson::Value& value) {
    id = idText ? std::atoi(idText) : 0;
    if (!value.IsObject()) {
        engine::log("SocialInfo: the switch of %d is not an object", id);
        return;
    }
    auto it = value.FindMember("available");
    available = it != value.MemberEnd() && it->value.IsInt() && it->value.GetInt() == 1;
    it = value.FindMember("time_expired");
    if (it != value.MemberEnd() && it->value.IsInt()) timeExpired = it->value.GetInt();
    it = value.FindMember("socialName");
    if (it != value.MemberEnd() && it->value.IsString()) socialName = it->value.GetString();
}
