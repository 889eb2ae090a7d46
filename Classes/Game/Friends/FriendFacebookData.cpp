#include "Game/Friends/FriendFacebookData.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Log.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

const rapidjson::Value* member(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

std::string textOf(const rapidjson::Value* value) {
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : std::string();
}

// The count byte of 16021 holds at most this.
constexpr size_t kMaxInvitedPerReport = 255;

} // namespace

void FriendFacebookData::onGetFriendData(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    const rapidjson::Value* list = doc.HasParseError() ? nullptr : member(doc, "data");
    if (!list || !list->IsArray()) {
        engine::log("FriendFacebookData: the friend page is not a friend list");
        return;
    }
    for (const auto& entry : list->GetArray()) {
        UserFacebook user;
        user.id = textOf(member(entry, "id"));
        if (user.id.empty() || invited.count(user.id)) continue;
        user.name = textOf(member(entry, "name"));
        const rapidjson::Value* picture = member(entry, "picture");
        const rapidjson::Value* pictureData = picture ? member(*picture, "data") : nullptr;
        user.picture = textOf(pictureData ? member(*pictureData, "url") : nullptr);
        friends.push_back(user);
        friendDataReceived = true;
    }
}

void FriendFacebookData::onGetFriendListComplete(const std::string&) { loading = false; }

void FriendFacebookData::onGetFriendListFail() {
    loading = false;
    const std::string text = localizedText("L_Facebook_Connect_Fail");
    engine::log("notice: %s", text.c_str());
    DialogsView::get().popUpNotify(text, engine::Color3B(255, 255, 255));
}

void FriendFacebookData::sendInvite() {
    const size_t count = std::min(inviting.size(), kMaxInvitedPerReport);
    invited.insert(inviting.begin(), inviting.end());
    inviting.clear();
    friends.erase(std::remove_if(friends.begin(), friends.end(),
                                 [this](const UserFacebook& f) { return invited.count(f.id) != 0; }),
                  friends.end());
    ServerCommunication* session = ServerCommunication::getCurInstance();
    if (!session) return;
    session->sendInvite(static_cast<int>(count));
}
