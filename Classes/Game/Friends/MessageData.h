#pragma once
// The private messages between friends: messages, the day's gifts, friendly-attack reports and
// friend requests in one list, oldest first (16003, 16016, 16007 and the pushes 16006, 16012,
// 16019). At most kMaxNonGift entries that are no gift are kept; gifts are never dropped that
// way. Main thread only.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/GiftLists.h"

#include <string>
#include <vector>

class MessageBuffer;

struct FriendMessage {
    static constexpr int kMessage = 0;
    static constexpr int kGift = 1;
    static constexpr int kAttackReport = 2;
    static constexpr int kFriendRequest = 3;

    int senderId = 0;
    std::string senderName;
    std::string text;
    int giftId = -1;
    int time = 0;
    int replayId = 0;
    std::string attackNote;
    int stars = 0;
    int destroyPercent = 0;
    int messageId = 0;
    int kind = kMessage;
};

// An answer to a friend request not yet confirmed.
struct FriendRespone {
    int uid = 0;
    bool accepted = false;
};

class MessageData : public ManagerInstance<MessageData> {
public:
    static constexpr int kMaxNonGift = 50;
    // A gift can be claimed until this long after it was sent (a day less kGiftMarginSeconds).
    static constexpr int kGiftSeconds = 86400;
    static constexpr int kGiftMarginSeconds = 10;
    // The user default of the newest message time seen, per user.
    static constexpr const char* kLastSeenKey = "KEY_LAST_FRIEND_MSG";

    virtual ~MessageData() = default;

    // Empties the lists and asks for the messages (16003) and the day's gifts (16007).
    virtual void loadData();
    void resetData() { messages.clear(); }
    // 16003: the messages and reports; then the friend requests are asked for (16016).
    virtual bool onReceiveMessage(MessageBuffer& in);
    // 16016: the friend requests.
    virtual bool onGetFriendRequest(MessageBuffer& in);
    // The pushes: a message (16006), a gift (16012), a friend request to come (16019).
    virtual bool onReceiveNewMessage(MessageBuffer& in);
    virtual bool onReceiveNewGift(MessageBuffer& in);
    virtual void onGetNewFriendRequest();
    // 16015: the answer to a friend request was taken.
    virtual bool onReceiveFriendRespone(MessageBuffer& in);

    void append(FriendMessage m) { messages.push_back(std::move(m)); }
    // Oldest first; a time newer than the one last seen marks the list unread.
    void sortData();
    void updateGUI();
    // Among the first n entries, those that are no gift (nonGift) or gifts.
    int countMsg(int n, bool nonGift) const;
    // Removes the n-th entry (from 0) of that group.
    void eraseMsg(int n, bool nonGift);

    // The delete button of the entry at that position, accepted: a message or report is deleted
    // (16005), a friend request declined (16015).
    virtual void doDeleteMsg(int position);
    // The action button of the entry at that position.
    virtual void onButtonClick(int position, long long now);
    // The gift of that "helpGift" entry for the player's town hall.
    gift_lists::List getGift(int index) const;
    // A gift that can no longer be claimed.
    static bool isExpired(const FriendMessage& m, long long now);

    const std::vector<FriendMessage>& getMessages() const { return messages; }
    const std::vector<FriendRespone>& getResponses() const { return responses; }
    bool isUnread() const { return unread; }
    void setUnread(bool value) { unread = value; }
    // The messages read at `now`: none is unread, and that time is kept as the last seen.
    void markSeen(long long now);

protected:
    friend class ManagerInstance<MessageData>;
    MessageData() = default;

private:
    // A pushed entry: the oldest non-gift entries past kMaxNonGift go, the notice shows.
    void pushed(FriendMessage m);
    bool validPosition(int position) const { return position >= 0 && static_cast<size_t>(position) < messages.size(); }
    void removeAt(int position);

    std::vector<FriendMessage> messages;
    std::vector<FriendRespone> responses;
    bool unread = false;
};
