#include "Game/Friends/FriendPontixData.h"

#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"

#include <rapidjson/document.h>

std::string FriendPontixData::data;
ENGINE_RESETS_TO_START(FriendPontixData::data);

namespace {

std::string textOf(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return std::string();
    if (it->value.IsString()) return std::string(it->value.GetString(), it->value.GetStringLength());
    if (it->value.IsInt64()) return std::to_string(it->value.GetInt64());
    if (it->value.IsUint64()) return std::to_string(it->value.GetUint64());
    return std::string();
}

bool isTrue(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return false;
    return (it->value.IsBool() && it->value.GetBool()) || (it->value.IsInt() && it->value.GetInt() != 0);
}

} // namespace

void FriendPontixData::resetAllData() {
    friends.clear();
    usingApp.clear();
    requestPos = 0;
    nativeLoaded = false;
}

bool FriendPontixData::addFromJson(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        engine::log("FriendPontixData: the friend page is not JSON");
        return false;
    }
    auto result = doc.FindMember("result");
    if (result == doc.MemberEnd() || !result->value.IsArray()) {
        engine::log("FriendPontixData: the friend page has no \"result\" list");
        return false;
    }
    for (const auto& entry : result->value.GetArray()) {
        if (!entry.IsObject()) continue;
        UserPontix user;
        user.userId = textOf(entry, "userId");
        user.displayName = textOf(entry, "displayName");
        user.avatar = textOf(entry, "avatar");
        if (user.userId.empty()) continue;
        friends.push_back(user);
        if (isTrue(entry, "usingApp")) usingApp.push_back(user);
    }
    return true;
}

void FriendPontixData::initFromNative() {
    nativeLoaded = true;
    requestPos = 0;
    requestMoreFriend();
}

void FriendPontixData::requestMoreFriend() {
    ServerCommunication* session = ServerCommunication::getCurInstance();
    if (!session || requestPos >= usingApp.size()) return;
    size_t n = std::min(usingApp.size() - requestPos, static_cast<size_t>(kFriendBatch));
    auto* packet = new CmdSendCustomMessage(friend_cmd::PONTIX_FRIENDS);
    packet->putByte(static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) packet->putString(usingApp[requestPos + i].userId);
    requestPos += n;
    session->waitToSend(packet);
}
