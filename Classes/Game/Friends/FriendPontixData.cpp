/*
 * Messenger friends arrive as JSON, either as one array in the static data or page by page, and
 * each entry goes to the app users or is offered for invitation. The app users' ids are then sent
 * to the game server in batches, and the records that come back form the playing friends, each
 * holding the position of its id in pontixFriends. requestedCount marks how far into that list the
 * ids have been asked, and requestPending allows one batch at a time, so whatever restarts the
 * lists restarts both. The day's counters live here too and are cleared lazily, when a limit is
 * read after dayEnd.
 */
#include "Game/Friends/FriendPontixData.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/VictoryStars.h"
#include "Game/Friends/FriendInGameData.h"
#include "Game/Friends/InviteFriendsData.h"
#include "Game/Friends/MessageData.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/RequestSending.h"
#include "Game/Views/FriendsView.h"
#include "engine/base/Log.h"

#include <rapidjson/document.h>

#include <algorithm>

std::string FriendPontixData::data;
ENGINE_RESETS_TO_START(FriendPontixData::data);

namespace {

// messenger id, uid, name, level, trophies, town hall, last seen, clan id.
constexpr int kRecordMin = reply_reading::kStringMin + 4 + reply_reading::kStringMin + 4 + 4 + 1 + 8 + 4;
// sender, name, gift, time.
constexpr int kGiftMin = 4 + reply_reading::kStringMin + 4 + 8;

// Integers are turned into decimal text, so an id given as 123 or as "123" compares equal later. A
// missing key, null, a fraction or a nested value gives an empty string, which userOf treats as no
// id.
std::string textOf(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return std::string();
    if (it->value.IsString()) return std::string(it->value.GetString(), it->value.GetStringLength());
    if (it->value.IsInt64()) return std::to_string(it->value.GetInt64());
    if (it->value.IsUint64()) return std::to_string(it->value.GetUint64());
    return std::string();
}

// Takes a JSON true or a non-zero integer; the text "true" counts as false.
bool isTrue(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return false;
    return (it->value.IsBool() && it->value.GetBool()) || (it->value.IsInt() && it->value.GetInt() != 0);
}

// One friend entry of either source; false for one without an id.
bool userOf(const rapidjson::Value& entry, UserPontix& user, bool& usingApp) {
    // Checked first because FindMember may only be called on a JSON object.
    if (!entry.IsObject()) return false;
    user.userId = textOf(entry, "userId");
    user.displayName = textOf(entry, "displayName");
    user.avatar = textOf(entry, "avatar");
    usingApp = isTrue(entry, "usingApp");
    return !user.userId.empty();
}

} // namespace

FriendPontixData::FriendPontixData() : limits(friend_config::limits()) {}

// friends receives every entry, then usingApp decides: app users can have records requested, and
// the others go to the invitation list, which refuses those already invited.
void FriendPontixData::take(const UserPontix& user, bool usingApp) {
    friends.push_back(user);
    if (usingApp)
        pontixFriends.push_back(user);
    else
        InviteFriendsData::getInstance()->offer(user);
}

// The marks are refitted before the views are told, since take may have added invitable friends
// without adding marks for them.
void FriendPontixData::listsChanged() {
    InviteFriendsData::getInstance()->refit();
    FriendsView::get().listChanged(FriendsView::kPontixTab);
    FriendsView::get().inviteListChanged();
}

void FriendPontixData::onGetFriendData() {
    if (data.empty()) return;
    // A moved-from string has no guaranteed content, so clear makes it surely empty and a second
    // call without a new delivery returns at once.
    const std::string text = std::move(data);
    data.clear();
    friends.clear();
    pontixFriends.clear();
    playingFriends.clear();
    // The invitable friends come again with this delivery.
    InviteFriendsData::getInstance()->resetData();
    // requestedCount is a position in pontixFriends; left at its old value it would skip the first
    // ids of the new list.
    requestedCount = 0;
    requestPending = false;
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsArray()) {
        engine::log("FriendPontixData: the Java side's friend list is not a list");
        return;
    }
    for (const auto& entry : doc.GetArray()) {
        UserPontix user;
        bool usingApp = false;
        if (userOf(entry, user, usingApp)) take(user, usingApp);
    }
    listsChanged();
    requestMoreFriend();
}

void FriendPontixData::resetAllData() {
    friends.clear();
    pontixFriends.clear();
    playingFriends.clear();
    giftedToday.clear();
    requestedCount = 0;
    requestPending = false;
    nativeLoaded = false;
    MessageData::getInstance()->resetData();
    InviteFriendsData::getInstance()->resetData();
}

// Appends to the present lists instead of restarting them and sends no request itself;
// initFromNative starts the requests.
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
        UserPontix user;
        bool usingApp = false;
        if (userOf(entry, user, usingApp)) take(user, usingApp);
    }
    listsChanged();
    return true;
}

// Starts again at the first id, whatever was asked before.
void FriendPontixData::initFromNative() {
    nativeLoaded = true;
    requestedCount = 0;
    requestPending = false;
    requestMoreFriend();
}

// With 120 app users the batches are 50, 50 and 20 ids, after which requestedCount equals the
// list's size and further calls do nothing.
void FriendPontixData::requestMoreFriend() {
    if (requestPending || requestedCount >= pontixFriends.size()) return;
    ServerCommunication* session = ServerCommunication::getCurInstance();
    // Leaving before the state changes means that a later call, with a session, asks for the same
    // batch.
    if (!session) return;
    const size_t n = std::min(pontixFriends.size() - requestedCount, static_cast<size_t>(kFriendBatch));
    // Keeps the batch's start, because requestedCount has already moved on when the packet is
    // filled.
    const size_t from = requestedCount;
    requestPending = true;
    requestedCount += n;
    request_sending::sendGeneric(session, friend_cmd::PONTIX_FRIENDS, [&](CPacket& p) {
        // The count travels as one byte, which kFriendBatch must not outgrow.
        p.putByte(static_cast<int>(n));
        for (size_t i = 0; i < n; ++i) p.putString(pontixFriends[from + i].userId);
    });
}

// The whole body is read into a local list before anything is matched. Both failure exits clear
// requestPending as well, or requestMoreFriend would go on refusing.
bool FriendPontixData::onReceiveFriendData(MessageBuffer& in, long long now) {
    const int n = in.getByte();
    if (in.hasOverrun() || !reply_reading::countFits(in, n, kRecordMin)) {
        engine::log("FriendPontixData: the records' count %d does not fit their body", n);
        requestPending = false;
        return false;
    }
    std::vector<std::pair<std::string, UserDunmarchPontix>> read;
    for (int i = 0; i < n; ++i) {
        std::string id = in.getString();
        UserDunmarchPontix u;
        u.uid = in.getInt();
        u.name = in.getString();
        u.level = in.getInt();
        u.trophies = in.getInt();
        u.townHallLevel = in.getByte();
        u.lastSeen = static_cast<int>(in.getDouble());
        u.clanId = in.getInt();
        // The clan's name and avatar follow only for a clan id of 1 or more, so the reads must
        // depend on it to stay in step with the body.
        if (u.clanId >= 1) {
            u.clanName = in.getString();
            u.clanAvatar = in.getByte();
        }
        if (in.hasOverrun()) {
            engine::log("FriendPontixData: the records end early");
            requestPending = false;
            return false;
        }
        read.emplace_back(std::move(id), std::move(u));
    }
    dayEnd = victory_stars::endOfDay(now);
    requestPending = false;
    const FriendInGameData* inGame = FriendInGameData::getInstance();
    for (auto& entry : read) {
        // Named, not a structured binding: a lambda may not capture one before C++20.
        const std::string& id = entry.first;
        auto& u = entry.second;
        auto found = std::find_if(pontixFriends.begin(), pontixFriends.end(),
                                  [&id](const UserPontix& f) { return f.userId == id; });
        if (found == pontixFriends.end()) continue;
        // The position links the record back to its messenger id, so pontixFriends must not lose
        // or reorder entries while playing friends refer to it.
        u.pontixIndex = static_cast<int>(found - pontixFriends.begin());
        // The player's own account and a uid already listed are left out. hadUID also sees records
        // added earlier in this loop, so two ids of one player in the same body give one row.
        if (u.uid == GameDataMgr::uId || hadUID(u.uid)) {
            // The id is blanked and the entry stays, because erasing it would shift the
            // pontixIndex of other records.
            found->userId.clear();
            continue;
        }
        if (inGame->isMyFriend(u.uid)) continue;
        playingFriends.push_back(std::move(u));
    }
    FriendsView::get().listChanged(FriendsView::kPontixTab);
    return true;
}

// With 40 playing friends, row 25 is the first to ask for more (25 + 15 >= 40) and row 24 does
// not. Later rows may call this freely, since requestMoreFriend ignores them while a batch is
// pending.
void FriendPontixData::rowBuilt(int row) {
    if (requestedCount < pontixFriends.size() && row + kRowsBeforeEnd >= static_cast<int>(playingFriends.size()))
        requestMoreFriend();
}

bool FriendPontixData::hadUID(int uid) const {
    return std::any_of(playingFriends.begin(), playingFriends.end(),
                       [uid](const UserDunmarchPontix& u) { return u.uid == uid; });
}

void FriendPontixData::removeFriendInGame() {
    const FriendInGameData* inGame = FriendInGameData::getInstance();
    // Walks from the end so that an erase moves only rows already checked.
    for (size_t i = playingFriends.size(); i-- > 0;)
        if (inGame->isMyFriend(playingFriends[i].uid)) playingFriends.erase(playingFriends.begin() + i);
    FriendsView::get().listChanged(FriendsView::kPontixTab);
}

// Only the records are dropped; the ids in pontixFriends stay and are asked for again from the
// first.
void FriendPontixData::resetCurrentFriend() {
    playingFriends.clear();
    requestedCount = 0;
    requestPending = false;
    requestMoreFriend();
}

// Two counted lists follow the two counters, the gifted uids and then the gifts. Everything is
// read into locals first, so a false return leaves the counters and messages as they were.
bool FriendPontixData::onGetGiftInfo(MessageBuffer& in, long long now) {
    const int invites = in.getByte();
    const int calls = in.getByte();
    const int n = in.getByte();
    if (in.hasOverrun() || !reply_reading::countFits(in, n, 4)) return false;
    std::vector<int> gifted;
    for (int i = 0; i < n; ++i) gifted.push_back(in.getInt());
    const int m = in.getByte();
    if (in.hasOverrun() || !reply_reading::countFits(in, m, kGiftMin)) return false;
    std::vector<FriendMessage> gifts;
    for (int i = 0; i < m; ++i) {
        FriendMessage g;
        g.kind = FriendMessage::kGift;
        g.senderId = in.getInt();
        g.senderName = in.getString();
        g.giftId = in.getInt();
        g.time = static_cast<int>(in.getDouble());
        g.text = localizedText("L_GIFT_FROM_FRIEND");
        gifts.push_back(std::move(g));
    }
    if (in.hasOverrun()) return false;
    // Without this a dayEnd in the past, such as the initial 0, would make the next checkReset
    // wipe the counters just received.
    if (dayEnd < now) dayEnd = victory_stars::endOfDay(now);
    invitesToday = invites;
    callsToday = calls;
    giftedToday = std::move(gifted);
    MessageData* messages = MessageData::getInstance();
    for (auto& g : gifts) messages->append(std::move(g));
    messages->sortData();
    return true;
}

// The comparison is strict: with dayEnd 1000, a call at 1000 keeps the counters and one at 1001
// clears them and moves dayEnd on. It runs from the limit getters, so no timer is needed.
void FriendPontixData::checkReset(long long now) {
    if (dayEnd >= now) return;
    dayEnd = victory_stars::endOfDay(now);
    invitesToday = 0;
    callsToday = 0;
    giftedToday.clear();
}

int FriendPontixData::getMaxCallOnline(long long now) {
    checkReset(now);
    return limits.maxCallOnline;
}

int FriendPontixData::getMaxInvite(long long now) {
    checkReset(now);
    return limits.maxInvite;
}

int FriendPontixData::getMaxHelp(long long now) {
    checkReset(now);
    return limits.maxHelp;
}

// An index out of range gives an empty user, so callers test userId and need no bounds check.
UserPontix FriendPontixData::getPontixFriend(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= pontixFriends.size()) return UserPontix();
    return pontixFriends[static_cast<size_t>(index)];
}

// Goes from uid to playing record, then through pontixIndex to the id; a uid that is not among the
// playing friends gives an empty string.
std::string FriendPontixData::friendToPontixID(int uid) const {
    for (const auto& u : playingFriends)
        if (u.uid == uid) return getPontixFriend(u.pontixIndex).userId;
    return std::string();
}

// The row is a position in playingFriends; one outside the list is ignored.
void FriendPontixData::addFriend(int row) {
    if (row < 0 || static_cast<size_t>(row) >= playingFriends.size()) return;
    if (ServerCommunication* s = ServerCommunication::getCurInstance())
        s->sendMakeFriend(playingFriends[static_cast<size_t>(row)].uid, localizedText("L_Friend_Request_Message"));
}
