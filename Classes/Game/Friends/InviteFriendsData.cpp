/*
 * Keeps the messenger friends who can still be invited, the marks on their rows and the ids
 * already invited, together with the day's and total invitation counters. sendInvite moves the
 * marked rows to the invited ids and remembers their number, which onInvited later uses to raise
 * the counters and pay the resource reward. Milestone chests are checked against the total, and
 * the row selection against the day's limit. The invited ids are stored per user and forgotten
 * when checkNewEvent starts a new period.
 */
#include "Game/Friends/InviteFriendsData.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Friends/FriendFacebookData.h"
#include "Game/Items/ItemCounters.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/RequestSending.h"
#include "Game/Network/Social/PontixUtility.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/FriendsView.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr long long kDaySeconds = 86400;
// The count bytes of 16021 hold at most this.
constexpr int kMaxPerByte = 255;

using friend_config::userKey;
using friend_texts::notice;

constexpr invite_rules::RewardResource kRewardResources[] = {
    {DataInventoryItem::kGrantedGold, "gold", "GOLD", "Gold"},
    {DataInventoryItem::kGrantedElixir, "elixir", "ELIXIR", "Elixir"},
    {DataInventoryItem::kGrantedDarkElixir, "darkElixir", "DARK", "dElixir"},
};

} // namespace

// ---- RowMarks ----

void RowMarks::fastSelect(int n) {
    // Clamped at both ends: with 4 rows, 10 marks 4 and -3 marks none. A negative number cast
    // straight to size_t would become huge and mark every row.
    const size_t last = std::min(static_cast<size_t>(std::max(n, 0)), marks.size());
    for (size_t i = 0; i < last; ++i) marks[i] = true;
}

int RowMarks::count() const { return static_cast<int>(std::count(marks.begin(), marks.end(), true)); }

// Unmarking is allowed even at the limit; only a new mark is counted. With a limit of 50 and 48
// invited today, a second mark passes (1 + 48 < 50) and a third is refused (2 + 48).
bool RowMarks::toggle(size_t row, int invitationsToday, int maxPerDay) {
    if (row >= marks.size()) return false;
    if (!marks[row] && count() + invitationsToday >= maxPerDay) return false;
    marks[row] = !marks[row];
    return true;
}

// ---- rules ----

namespace invite_rules {

// The result lies between 1 and the period, never 0: exactly one period after the start, a full
// period is left. A start in the future gives a negative remainder, which is shifted up: 1000
// seconds before the start, with 1 day, -1000 becomes 85400 and the result is 1000. Days below 1
// count as 1, which also avoids a division by zero.
long long timeToResetEvent(long long now, long long start, int days) {
    const long long period = static_cast<long long>(std::max(days, 1)) * kDaySeconds;
    long long passed = (now - start) % period;
    if (passed < 0) passed += period;
    return period - passed;
}

// How many of the new invitations still earn a gift: with 10 a day and 8 already sent, inviting 5
// pays 2; with 12 sent it pays none.
int rewarded(int invited, int giftPerDay, int invitationsToday) {
    return std::max(0, std::min(invited, giftPerDay - invitationsToday));
}

const RewardResource* rewardResourceOf(int type) {
    for (const RewardResource& r : kRewardResources)
        if (r.type == type) return &r;
    return nullptr;
}

std::string resourceOf(int type) {
    const RewardResource* r = rewardResourceOf(type);
    return r ? r->key : std::string();
}

} // namespace invite_rules

namespace invited_lists {

std::vector<std::string> load(const std::string& key) {
    const std::string text = engine::UserDefault::getInstance()->getStringForKey(key.c_str(), "");
    std::vector<std::string> entries;
    CStringUtils::split(text, ',', entries);
    return entries;
}

// The comma is the separator that load splits on, so an entry must not contain one.
void store(const std::string& key, const std::vector<std::string>& entries) {
    std::string text;
    for (const auto& e : entries) text += e + ",";
    engine::UserDefault::getInstance()->setStringForKey(key.c_str(), text);
}

} // namespace invited_lists

// ---- InviteFriendsData ----

InviteFriendsData::InviteFriendsData() { loadInvitedFriendList(); }

// Read at first use and then kept, so the rules belong to the town hall the player had at that
// moment.
const friend_config::InviteRules& InviteFriendsData::rules() {
    if (!rulesRead) {
        rulesRead = true;
        ruleSet = friend_config::inviteRules(friend_config::playerTownHall());
    }
    return ruleSet;
}

void InviteFriendsData::showLimit() { notice(friend_texts::with("L_Invite_Limit_Message", rules().maxPerDay)); }

void InviteFriendsData::getFbPontixInfo() {
    if (ServerCommunication* s = ServerCommunication::getCurInstance())
        request_sending::sendGeneric(s, friend_cmd::INVITE_INFO, [](CPacket&) {});
}

// The counters and claimed milestones change together, and only after the whole body was read.
bool InviteFriendsData::onGetInfoInviteFbPontix(MessageBuffer& in) {
    const int today = in.getInt();
    const int total = in.getInt();
    const int n = in.getByte();
    if (in.hasOverrun() || !reply_reading::countFits(in, n, 4)) return false;
    std::vector<int> claimed;
    for (int i = 0; i < n; ++i) claimed.push_back(in.getInt());
    if (in.hasOverrun()) return false;
    invitationsToday = today;
    invitedTotal = total;
    claimedMilestones = std::move(claimed);
    FriendsView& view = FriendsView::get();
    if (view.isInviteScreenOpen())
        view.inviteCountersChanged();
    else
        view.dropInviteScreen();
    if (hasClaimableMilestone()) view.showFriendNotice(true);
    return true;
}

bool InviteFriendsData::isClaimed(int threshold) const {
    return std::find(claimedMilestones.begin(), claimedMilestones.end(), threshold) != claimedMilestones.end();
}

bool InviteFriendsData::hasClaimableMilestone() {
    const auto& r = rules();
    return std::any_of(r.milestones.begin(), r.milestones.end(), [this](const friend_config::Milestone& m) {
        return invitedTotal >= m.threshold && !isClaimed(m.threshold);
    });
}

// Refuses an unknown threshold, one the total has not reached and one already claimed. The claim
// is recorded here without waiting for an answer, so a second call for the same chest fails at
// isClaimed.
bool InviteFriendsData::claimMilestone(int threshold) {
    const auto& r = rules();
    auto chest = std::find_if(r.milestones.begin(), r.milestones.end(),
                              [threshold](const friend_config::Milestone& m) { return m.threshold == threshold; });
    if (chest == r.milestones.end() || invitedTotal < threshold || isClaimed(threshold)) return false;
    ServerCommunication* s = ServerCommunication::getCurInstance();
    if (s) s->sendInviteReward(threshold);
    claimedMilestones.push_back(threshold);
    item_counters::creditReward(chest->gifts);
    FriendsView::get().inviteCountersChanged();
    return true;
}

std::string InviteFriendsData::onInvited() {
    const auto& r = rules();
    // Must be computed before the counter goes up. With 10 gifts a day, 8 sent and 5 new, 2 are
    // paid; after the addition the counter would be 13 and nothing would be.
    const int paid = invite_rules::rewarded(lastInviteCount, r.giftPerDay, invitationsToday);
    invitationsToday += lastInviteCount;
    invitedTotal += lastInviteCount;
    std::string text = friend_texts::with("L_Invite_Notify", 0LL);
    const invite_rules::RewardResource* resource = invite_rules::rewardResourceOf(r.reward.type);
    GameDataMgr* data = GameDataMgr::getInstance();
    if (paid >= 1 && resource && data) {
        // The cast widens the product before it can overflow an int. The cap keeps the message and
        // the credit equal: 3 paid at 500 each with room for 900 gives 900. With no room the plain
        // notice set above stands.
        const long long amount = std::min(static_cast<long long>(paid) * r.reward.count,
                                          item_counters::freeRoom(resource->key));
        if (amount >= 1) {
            text = friend_texts::with("L_Invite_Bonus_Gift_Message",
                                      Utility::standardNumber(static_cast<long>(amount)) + " " +
                                          localizedText(resource->name));
            data->addMoney(resource->key, amount);
        }
    }
    notice(text);
    FriendsView::get().inviteCountersChanged();
    return text;
}

void InviteFriendsData::sendInvite() {
    std::vector<std::string> ids;
    // The ids are gathered before the list changes, because the marks are tied to row positions.
    for (size_t i = 0; i < invitableFriends.size(); ++i)
        if (marks.isMarked(i)) ids.push_back(invitableFriends[i].userId);
    if (ids.empty()) {
        DialogsView::get().showMessage(localizedText("NOTIFY_TITLE"), localizedText("NEED_CHECK_FRIEND_FOR_INVITE"),
                                       "");
        return;
    }
    PontixUtility::getInstance()->sendInviteMessage(ids, localizedText("PONTIX_INVITE_PLAY_MSG"));
    // Goes backwards, erasing row and mark at the same position, so the rows still to be checked
    // keep their own marks.
    for (size_t i = invitableFriends.size(); i-- > 0;) {
        if (!marks.isMarked(i)) continue;
        invitableFriends.erase(invitableFriends.begin() + static_cast<long>(i));
        marks.erase(i);
    }
    invitedIds.insert(invitedIds.end(), ids.begin(), ids.end());
    // The count sent and the one onInvited will add are the same clamped number: 300 ids count as
    // 255, though all 300 are remembered as invited.
    const int n = std::min(static_cast<int>(ids.size()), kMaxPerByte);
    lastInviteCount = n;
    if (ServerCommunication* s = ServerCommunication::getCurInstance()) s->sendInvite(n, 0);
    FriendsView::get().inviteListChanged();
    invited_lists::store(userKey(kInvitedKey), invitedIds);
}

void InviteFriendsData::onGift(int errorCode, int index) {
    if (errorCode != 0) {
        notice(localizedText("INVITE_FAIL"));
        return;
    }
    gift_lists::List items = getGift(index);
    if (!items.empty()) FriendsView::get().showReward(items);
}

gift_lists::List InviteFriendsData::getGift(int index) const {
    return friend_config::giftOf(friend_config::kInviteGift, friend_config::playerTownHall(), index);
}

// Adds no mark for the new row; the caller refits the marks once its whole page is taken.
void InviteFriendsData::offer(const UserPontix& user) {
    if (!isInvited(user.userId)) invitableFriends.push_back(user);
}

bool InviteFriendsData::isInvited(const std::string& id) const {
    return std::find(invitedIds.begin(), invitedIds.end(), id) != invitedIds.end();
}

void InviteFriendsData::loadInvitedFriendList() { invitedIds = invited_lists::load(userKey(kInvitedKey)); }

// The stored list is emptied too, or the next loadInvitedFriendList would bring the old ids back.
void InviteFriendsData::resetEvent() {
    invitedIds.clear();
    invited_lists::store(userKey(kInvitedKey), {});
}

void InviteFriendsData::resetData() {
    invitableFriends.clear();
    marks.reset(0);
}

// With a period of 7 days and a start of 1000, 605800 still belongs to the old period and 605801
// begins a new one. A missing start reads as 0, so the first call normally begins a period. The
// messenger and Facebook lists are reset together because they share this start.
bool InviteFriendsData::checkNewEvent(long long now) {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    const long long start = std::atoll(defaults->getStringForKey(kEventStartKey, "0").c_str());
    if (start + static_cast<long long>(EventConfig::inviteFbPontixDayToReset) * kDaySeconds >= now) return false;
    resetEvent();
    FriendFacebookData::getInstance()->resetEvent();
    defaults->setStringForKey(kEventStartKey, std::to_string(now));
    return true;
}

// The negative check comes before the cast to size_t.
bool InviteFriendsData::touchRow(RowMarks& list, int row) {
    if (row < 0) return false;
    if (!list.toggle(static_cast<size_t>(row), invitationsToday, rules().maxPerDay)) {
        // toggle refuses for two reasons, a row outside the list or the day's limit; the size
        // check separates them, so the limit notice appears only for a real row.
        if (static_cast<size_t>(row) < list.size()) showLimit();
        return false;
    }
    FriendsView::get().inviteSelectionChanged();
    return true;
}

// One unmarked row is enough to mark them all: 3 of 5 marked becomes 5, and the next call clears
// them.
void InviteFriendsData::checkAll() {
    const bool anyUnmarked = marks.count() < static_cast<int>(invitableFriends.size());
    for (size_t i = 0; i < invitableFriends.size(); ++i) marks.set(i, anyUnmarked);
    FriendsView::get().listChanged(FriendsView::kInviteTab);
}

// Any existing mark makes this clear the selection; otherwise the first rows are marked, as many
// as the day has left. With a limit of 50 and 45 sent, that is 5 rows. The marks come in as a
// parameter, so another friend list can be held to the same daily counter.
bool InviteFriendsData::selectAll(RowMarks& list) {
    const int left = rules().maxPerDay - invitationsToday;
    if (left <= 0) {
        showLimit();
        return false;
    }
    if (list.count() > 0)
        list.reset(list.size());
    else
        list.fastSelect(left);
    FriendsView::get().inviteSelectionChanged();
    return true;
}
