#pragma once
// The messenger friends who do not play yet, to be invited, with the row marks of the invitation
// screen, the ids already invited in this event period (kept per user) and the server's
// invitation counters (16020, 16021). Main thread only.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Friends/FriendConfig.h"
#include "Game/Network/Social/SocialRecords.h"

#include <string>
#include <vector>

class MessageBuffer;

// The marks of an invitation list's rows.
class RowMarks {
public:
    // One cleared mark per row.
    void reset(size_t rows) { marks.assign(rows, false); }
    // Cleared marks added until there is one per row.
    void refit(size_t rows) {
        if (marks.size() < rows) marks.resize(rows, false);
    }
    // Rows 0 to min(n, rows) - 1 marked.
    void fastSelect(int n);
    int count() const;
    bool isMarked(size_t row) const { return row < marks.size() && marks[row]; }
    // The row's mark toggles, unless it would pass the day's limit: marked rows plus today's
    // invitations reach maxPerDay. False (nothing changed) at the limit.
    bool toggle(size_t row, int invitationsToday, int maxPerDay);
    void set(size_t row, bool value) {
        if (row < marks.size()) marks[row] = value;
    }
    void erase(size_t row) {
        if (row < marks.size()) marks.erase(marks.begin() + static_cast<long>(row));
    }
    size_t size() const { return marks.size(); }

private:
    std::vector<bool> marks;
};

namespace invite_rules {

// The seconds until the event period of `days` days that began at `start` resets.
long long timeToResetEvent(long long now, long long start, int days);
// Friends rewarded out of `invited`, within the day's `giftPerDay`.
int rewarded(int invited, int giftPerDay, int invitationsToday);
// A reward type's resource: its key ("gold", "elixir", "darkElixir"), the text key of its name in
// the invitation texts and in the full-storage warning.
struct RewardResource {
    int type;
    const char* key;
    const char* name;
    const char* storageName;
};
// The resource of a reward type, null for another type.
const RewardResource* rewardResourceOf(int type);
// The resource key of a reward type, empty for another type.
std::string resourceOf(int type);

} // namespace invite_rules

class InviteFriendsData : public ManagerInstance<InviteFriendsData> {
public:
    static constexpr const char* kInvitedKey = "INVITED_FRIEND_PONTIX";
    static constexpr const char* kEventStartKey = "EVENT_INVITE_FRIEND_START";
    // Until the event configuration says otherwise.
    static constexpr int kDefaultDaysToReset = 30;
    static constexpr int kNameLimit = 16;

    virtual ~InviteFriendsData() = default;

    // Asks for the counters (16020).
    virtual void getFbPontixInfo();
    // 16020: the counters and the claimed chests.
    virtual bool onGetInfoInviteFbPontix(MessageBuffer& in);
    // 16021 answered: the day's rewarded friends give their resource (capped by the free storage);
    // the counters grow by the last invitation. The floating text is returned.
    virtual std::string onInvited();
    // A chest reached and not yet claimed.
    bool hasClaimableMilestone();
    bool isClaimed(int threshold) const;
    // Claims the chest of that threshold once (16022): its items are the player's at once.
    // False when it is not reached or already claimed.
    virtual bool claimMilestone(int threshold);
    // The messenger invitation of the marked rows (16021).
    virtual void sendInvite();
    void inviteFriend() { sendInvite(); }
    // 16008: the invitation gift; an index outside the table shows nothing.
    virtual void onGift(int errorCode, int index);
    gift_lists::List getGift(int index) const;

    // A messenger friend who does not play: kept unless invited already.
    void offer(const UserPontix& user);
    bool isInvited(const std::string& id) const;
    void loadInvitedFriendList();
    // A new event period: the invited ids (here and in the user defaults) are forgotten.
    void resetEvent();
    void resetData();
    // Both invited lists forgotten when a new period began; true then.
    bool checkNewEvent(long long now);

    // The row of that list touched: false (with the limit text) at the day's limit.
    bool touchRow(RowMarks& list, int row);
    // Marks every row when one is unmarked, else clears them.
    void checkAll();
    // The select-all button: r = the day's marks left; marks cleared when some are set, else the
    // first r rows marked; false (with the limit text) when none are left.
    bool selectAll(RowMarks& list);
    RowMarks& getMarks() { return marks; }
    void reset() { marks.reset(invitableFriends.size()); }
    void refit() { marks.refit(invitableFriends.size()); }
    int getSelectedFriendNumber() const { return marks.count(); }

    // The invitation rules, read once for the player's town hall.
    const friend_config::InviteRules& rules();
    void setRules(friend_config::InviteRules r) {
        rulesRead = true;
        ruleSet = std::move(r);
    }
    // The limit text of the day's invitations.
    void showLimit();

    const std::vector<UserPontix>& getInvitableFriends() const { return invitableFriends; }
    const std::vector<std::string>& getInvitedIds() const { return invitedIds; }
    std::vector<int>& getClaimedMilestones() { return claimedMilestones; }
    int invitationsToday = 0;
    int invitedTotal = 0;
    // Friends in the last 16021 request.
    int lastInviteCount = 0;

protected:
    friend class ManagerInstance<InviteFriendsData>;
    InviteFriendsData();

private:
    std::vector<UserPontix> invitableFriends;
    RowMarks marks;
    std::vector<std::string> invitedIds;
    std::vector<int> claimedMilestones;
    friend_config::InviteRules ruleSet;
    bool rulesRead = false;
};

// The invited lists are kept as text, each entry followed by ",".
namespace invited_lists {
std::vector<std::string> load(const std::string& userKey);
void store(const std::string& userKey, const std::vector<std::string>& entries);
} // namespace invited_lists
