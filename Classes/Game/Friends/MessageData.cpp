/*
 * Keeps one list of friend messages, gifts, attack reports and friend requests, fed by full server
 * replies and by single pushes. A load asks for the messages; their reply is appended and triggers
 * the request for friend requests, and only that second reply sorts the list and refreshes the
 * view. Positions given by the view index this list directly, so a change of its order or content
 * is followed by updateGUI. Answers to friend requests wait in a second list until the server
 * confirms them. The unread flag is shared by the replies, the pushes and markSeen.
 */
#include "Game/Friends/MessageData.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Friends/FriendConfig.h"
#include "Game/Friends/FriendInGameData.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/RequestSending.h"
#include "Game/Views/FriendsView.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"

#include <algorithm>

namespace {

// sender, name, replay id, time, message id.
constexpr int kMessageMin = 4 + reply_reading::kStringMin + 4 + 8 + 4;
// sender, name, text, time.
constexpr int kRequestMin = 4 + reply_reading::kStringMin * 2 + 8;

using friend_texts::notice;

} // namespace

// Both lists are emptied before the connection is looked up, so without a connection the old
// entries are gone and nothing is asked for.
void MessageData::loadData() {
    messages.clear();
    responses.clear();
    ServerCommunication* s = ServerCommunication::getCurInstance();
    if (!s) return;
    request_sending::sendGeneric(s, friend_cmd::GET_MESSAGES, [](CPacket&) {});
    request_sending::sendGeneric(s, friend_cmd::GIFT_INFO, [](CPacket&) {});
}

// Entries are read into a local list first, so a reply that ends too early returns false with the
// kept messages and the unread flag untouched.
bool MessageData::onReceiveMessage(MessageBuffer& in) {
    const int n = in.getByte();
    if (in.hasOverrun() || !reply_reading::countFits(in, n, kMessageMin)) return false;
    std::vector<FriendMessage> read;
    for (int i = 0; i < n; ++i) {
        FriendMessage m;
        m.senderId = in.getInt();
        m.senderName = in.getString();
        m.replayId = in.getInt();
        // The replay id decides the layout of what follows: non-zero means note, stars and
        // percent, zero means a single text. The reads must stay in this order, or every later
        // field of the reply shifts.
        if (m.replayId != 0) {
            m.kind = FriendMessage::kAttackReport;
            m.attackNote = in.getString();
            m.stars = in.getInt();
            m.destroyPercent = in.getInt();
        } else {
            m.text = in.getString();
        }
        m.time = static_cast<int>(in.getDouble());
        m.messageId = in.getInt();
        if (in.hasOverrun()) return false;
        read.push_back(std::move(m));
    }
    // Cleared here because sortData, run when the friend requests arrive, decides anew from the
    // stored time.
    unread = false;
    for (auto& m : read) messages.push_back(std::move(m));
    if (ServerCommunication* s = ServerCommunication::getCurInstance())
        request_sending::sendGeneric(s, friend_cmd::FRIEND_REQUESTS, [](CPacket&) {});
    return true;
}

bool MessageData::onGetFriendRequest(MessageBuffer& in) {
    const int n = in.getByte();
    if (in.hasOverrun() || !reply_reading::countFits(in, n, kRequestMin)) return false;
    std::vector<FriendMessage> read;
    for (int i = 0; i < n; ++i) {
        FriendMessage m;
        m.kind = FriendMessage::kFriendRequest;
        m.senderId = in.getInt();
        m.senderName = in.getString();
        m.text = in.getString();
        m.time = static_cast<int>(in.getDouble());
        if (in.hasOverrun()) return false;
        read.push_back(std::move(m));
    }
    for (auto& m : read) messages.push_back(std::move(m));
    // Sorting waits until here, when messages and requests are both in the list, so that they mix
    // by time.
    sortData();
    updateGUI();
    return true;
}

// The new entry is appended before counting. With 50 non-gifts and one more pushed the count is
// 51, and the first non-gift goes, while gifts standing before it stay.
void MessageData::pushed(FriendMessage m) {
    messages.push_back(std::move(m));
    if (countMsg(static_cast<int>(messages.size()), true) > kMaxNonGift) eraseMsg(0, true);
    FriendsView::get().showFriendNotice(true);
    unread = true;
    updateGUI();
}

bool MessageData::onReceiveNewMessage(MessageBuffer& in) {
    FriendMessage m;
    m.senderId = in.getInt();
    m.senderName = in.getString();
    m.text = in.getString();
    m.time = static_cast<int>(in.getDouble());
    if (in.hasOverrun()) return false;
    pushed(std::move(m));
    return true;
}

bool MessageData::onReceiveNewGift(MessageBuffer& in) {
    FriendMessage m;
    m.kind = FriendMessage::kGift;
    m.senderId = in.getInt();
    m.senderName = in.getString();
    m.giftId = in.getInt();
    m.time = static_cast<int>(in.getDouble());
    if (in.hasOverrun()) return false;
    m.text = localizedText("L_GIFT_FROM_FRIEND");
    pushed(std::move(m));
    return true;
}

void MessageData::onGetNewFriendRequest() { FriendsView::get().showFriendNotice(true); }

// The confirmed request leaves the list and the matching waiting answer picks the notice. Without
// a request in the list the name stays empty; without a waiting answer no notice shows.
bool MessageData::onReceiveFriendRespone(MessageBuffer& in) {
    const int uid = in.getInt();
    if (in.hasOverrun()) return false;
    std::string name;
    auto request = std::find_if(messages.begin(), messages.end(), [uid](const FriendMessage& m) {
        return m.kind == FriendMessage::kFriendRequest && m.senderId == uid;
    });
    if (request != messages.end()) {
        // The name is copied before the erase, which destroys the entry that holds it.
        name = request->senderName;
        messages.erase(request);
    }
    auto answer = std::find_if(responses.begin(), responses.end(),
                               [uid](const FriendRespone& r) { return r.uid == uid; });
    if (answer != responses.end()) {
        notice(friend_texts::with(answer->accepted ? "L_Friend_Respone_Yes" : "L_Friend_Respone_No", name));
        responses.erase(answer);
    }
    updateGUI();
    return true;
}

void MessageData::markSeen(long long now) {
    unread = false;
    engine::UserDefault::getInstance()->setDoubleForKey(friend_config::userKey(kLastSeenKey).c_str(),
                                                        static_cast<double>(now));
}

// Sorts by swapping whenever a later entry is older: times 3, 1, 2 become 1, 3, 2 in the first
// pass and 1, 2, 3 in the second. Entries of equal time may change their order.
void MessageData::sortData() {
    for (size_t i = 0; i < messages.size(); ++i)
        for (size_t j = i; j < messages.size(); ++j)
            if (messages[j].time < messages[i].time) std::swap(messages[i], messages[j]);
    if (!messages.empty()) {
        engine::UserDefault* defaults = engine::UserDefault::getInstance();
        const std::string key = friend_config::userKey(kLastSeenKey);
        // After the sort the last entry is the newest. Its time is stored at once, so sorting the
        // same entries again does not raise the flag a second time. With no stored time the
        // default 0 makes any positive time count as new.
        if (defaults->getDoubleForKey(key.c_str(), 0) < messages.back().time) {
            unread = true;
            defaults->setDoubleForKey(key.c_str(), messages.back().time);
        }
    }
    if (unread) FriendsView::get().showFriendNotice(true);
}

void MessageData::updateGUI() { FriendsView::get().listChanged(FriendsView::kMessageTab); }

// Gifts are told apart by a gift id of 0 or more, not by the kind field. An n beyond the list is
// cut to its size.
int MessageData::countMsg(int n, bool nonGift) const {
    const int last = std::min(n, static_cast<int>(messages.size()));
    int count = 0;
    for (int i = 0; i < last; ++i)
        if ((messages[static_cast<size_t>(i)].giftId < 0) == nonGift) ++count;
    return count;
}

void MessageData::eraseMsg(int n, bool nonGift) {
    int seen = 0;
    for (size_t i = 0; i < messages.size(); ++i) {
        if ((messages[i].giftId < 0) != nonGift) continue;
        // The counter advances only on entries of the wanted group, so n is a rank within that
        // group, not a list position. The return must follow the erase, and a rank past the
        // group's end removes nothing.
        if (seen++ == n) {
            messages.erase(messages.begin() + static_cast<long>(i));
            updateGUI();
            return;
        }
    }
}

// The position must be valid already; both callers check it first.
void MessageData::removeAt(int position) {
    messages.erase(messages.begin() + position);
    updateGUI();
}

void MessageData::doDeleteMsg(int position) {
    if (!validPosition(position)) return;
    // A copy, because removeAt destroys the entry in the list.
    const FriendMessage m = messages[static_cast<size_t>(position)];
    ServerCommunication* s = ServerCommunication::getCurInstance();
    if (m.kind == FriendMessage::kMessage || m.kind == FriendMessage::kAttackReport) {
        if (s)
            request_sending::sendGeneric(s, friend_cmd::DELETE_MESSAGE, [&](CPacket& p) {
                p.putInt(1);
                p.putInt(m.messageId);
            });
        removeAt(position);
    } else if (m.kind == FriendMessage::kFriendRequest) {
        // A declined request stays in the list until onReceiveFriendRespone removes it; the stored
        // false picks the refusal notice then.
        responses.push_back({m.senderId, false});
        if (s) s->sendResponeFriendRequest(m.senderId, false);
    }
}

void MessageData::onButtonClick(int position, long long now) {
    if (!validPosition(position)) return;
    const FriendMessage m = messages[static_cast<size_t>(position)];
    switch (m.kind) {
    case FriendMessage::kMessage:
        if (FriendInGameData::getInstance()->isMyFriend(m.senderId))
            FriendsView::get().writeMessageTo(m.senderId);
        else
            notice(friend_texts::with("L_UnFriend_No_Message", m.senderName));
        break;
    case FriendMessage::kGift: {
        if (!isExpired(m, now)) {
            // The server is told the gift's rank among the gifts, counted before the removal
            // shifts anything. In gift, message, gift, a click on position 2 counts one gift
            // before it and sends 1.
            const int k = countMsg(position, false);
            if (ServerCommunication* s = ServerCommunication::getCurInstance())
                request_sending::sendGeneric(s, friend_cmd::MESSAGE_ACTION, [k](CPacket& p) { p.putByte(k); });
            FriendsView::get().showReward(getGift(m.giftId));
        }
        // An expired gift is removed too, but without a request or a reward.
        removeAt(position);
        break;
    }
    case FriendMessage::kAttackReport: FriendsView::get().replayFriendAttack(m.senderName, m.replayId); break;
    case FriendMessage::kFriendRequest:
        responses.push_back({m.senderId, true});
        if (ServerCommunication* s = ServerCommunication::getCurInstance())
            s->sendResponeFriendRequest(m.senderId, true);
        break;
    default: break;
    }
}

gift_lists::List MessageData::getGift(int index) const {
    return friend_config::giftOf(friend_config::kHelpGift, friend_config::playerTownHall(), index);
}

// A gift sent at time 1000 runs out at 87400 and counts as expired from 87390 on, ten seconds
// early. The sum is made in 64 bits, so it cannot overflow int.
bool MessageData::isExpired(const FriendMessage& m, long long now) {
    return static_cast<long long>(m.time) + kGiftSeconds - now <= kGiftMarginSeconds;
}
