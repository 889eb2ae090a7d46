/*
 * Collects the player's social-network friends page by page, leaves out those already invited, and
 * reports new invitations to the server. getFriendList starts a load, onGetFriendData adds each
 * page, and the complete or fail callback ends it and allows the next. Invited friends are
 * remembered as MD5 digests of their picture text, stored per player, and read in the constructor
 * so that the first page can be filtered. The marks are matched to the friends by index, so both
 * have to shrink together.
 */
#include "Game/Friends/FriendFacebookData.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/FriendsView.h"
#include "engine/base/Log.h"
#include "engine/base/Md5.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

std::string textOf(const rapidjson::Value* value) {
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : std::string();
}

// The count bytes of 16021 hold at most this.
constexpr size_t kMaxInvitedPerReport = 255;

void failed() { friend_texts::notice(localizedText("L_Facebook_Connect_Fail")); }

} // namespace

FriendFacebookData::FriendFacebookData() { loadInvitedFriendList(); }

void FriendFacebookData::getFriendList() {
    // A load under way blocks a second one, which would reset friendDataReceived between its
    // pages.
    if (loading) return;
    loading = true;
    friendDataReceived = false;
    PlatformUtil::getFacebookFriend();
}

void FriendFacebookData::onGetFriendData(const std::string& json) {
    rapidjson::Document doc;
    // The iterative flag makes the parser work without recursion, so deeply nested input does not
    // use up the call stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    const rapidjson::Value* list = doc.HasParseError() ? nullptr : jsonMember(doc, "data");
    if (!list || !list->IsArray()) {
        engine::log("FriendFacebookData: the friend page is not a friend list");
        return;
    }
    for (const auto& entry : list->GetArray()) {
        UserFacebook user;
        user.id = textOf(jsonMember(entry, "id"));
        if (user.id.empty()) continue;
        user.name = textOf(jsonMember(entry, "name"));
        const rapidjson::Value* picture = jsonMember(entry, "picture");
        const rapidjson::Value* pictureData = picture ? jsonMember(*picture, "data") : nullptr;
        user.picture = textOf(pictureData ? jsonMember(*pictureData, "url") : nullptr);
        // Set before the invited check, so a list whose friends have all been invited still counts
        // as received and ends without the failure notice.
        friendDataReceived = true;
        if (isInvited(user.picture)) continue;
        friends.push_back(user);
    }
}

void FriendFacebookData::onGetFriendListComplete(const std::string&) {
    loading = false;
    if (friendDataReceived) {
        refit();
        FriendsView::get().inviteListChanged();
        return;
    }
    failed();
    FriendsView::get().inviteListFailed();
}

void FriendFacebookData::onGetFriendListFail() {
    loading = false;
    failed();
    FriendsView::get().inviteListFailed();
}

void FriendFacebookData::inviteFriend() {
    std::vector<std::string> ids;
    // The invitation only reads the marks; sendInvite erases the marked friends, so this has to
    // run before it.
    for (size_t i = 0; i < friends.size(); ++i)
        if (marks.isMarked(i)) ids.push_back(friends[i].id);
    PlatformUtil::sendFacebookInvite(localizedText("L_Invite_Message"), ids);
}

void FriendFacebookData::sendInvite() {
    size_t count = 0;
    // Going from the end keeps the indices still to be visited valid. With 1 and 3 marked out of
    // four, 3 is erased first and 1 stays in place; going forwards, erasing 1 would move 3 to 2.
    for (size_t i = friends.size(); i-- > 0;) {
        if (!marks.isMarked(i)) continue;
        invitedDigests.push_back(engine::md5Hex(friends[i].picture));
        friends.erase(friends.begin() + static_cast<long>(i));
        marks.erase(i);
        ++count;
    }
    // Only the reported number is capped: of 300 marked friends all 300 leave the list and are
    // stored, and 255 are reported.
    count = std::min(count, kMaxInvitedPerReport);
    InviteFriendsData::getInstance()->lastInviteCount = static_cast<int>(count);
    if (ServerCommunication* session = ServerCommunication::getCurInstance())
        session->sendInvite(0, static_cast<int>(count));
    FriendsView::get().inviteListChanged();
    invited_lists::store(friend_config::userKey(kInvitedKey), invitedDigests);
}

bool FriendFacebookData::isInvited(const std::string& pictureUrl) const {
    // The lookup has to hash the same text that sendInvite stored, the picture and not the id.
    const std::string digest = engine::md5Hex(pictureUrl);
    return std::find(invitedDigests.begin(), invitedDigests.end(), digest) != invitedDigests.end();
}

void FriendFacebookData::loadInvitedFriendList() {
    invitedDigests = invited_lists::load(friend_config::userKey(kInvitedKey));
}

void FriendFacebookData::resetEvent() {
    // The memory and the stored list are emptied together, or the next start would load the old
    // digests. Friends already filtered out return only with a new load.
    invitedDigests.clear();
    invited_lists::store(friend_config::userKey(kInvitedKey), {});
}
