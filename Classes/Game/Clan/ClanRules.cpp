/*
 * Decides what the clan pages offer from plain values: joining, valid names, type and trophy
 * steps, menu entries and list orders. Apart from the two sorts, which reorder the caller's
 * vectors, the functions change nothing they are given. The member menu is built in stages:
 * memberActions picks the entries, countedButtons counts them, and the count selects the anchor
 * height and the background picture.
 */
#include "Game/Clan/ClanRules.h"

#include "Engine/Utility/Utility.h"

#include <algorithm>
#include <utility>

namespace clan_rules {

namespace {

// Indexed by Action, so the order must stay that of the enum.
constexpr const char* kActionKeys[kActionCount] = {"CLAN_ACTION_VISIT",
                                                   "CLAN_ACTION_PROMOTE_TO_LEADER",
                                                   "CLAN_ACTION_PROMOTE_TO_ELDER",
                                                   "CLAN_ACTION_DEMOTE_TO_MEMBER",
                                                   "CLAN_ACTION_KICK_OUT",
                                                   "CLAN_ACTION_VIEW"};

// One row per viewer title 0 to 3, one column per action.
constexpr int kPermissions[4][kActionCount] = {
    {1, 0, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 0},
    {1, 0, 1, 0, 1, 0},
    {1, 0, 0, 0, 0, 0},
};
// Indexed by the number of counted buttons, not by action: 4 buttons give 135.
constexpr int kAnchorHeights[kActionCount] = {88, 88, 88, 105, 135, 187};

} // namespace

const char* actionKey(int action) { return action >= 0 && action < kActionCount ? kActionKeys[action] : ""; }

bool canJoin(const ClanInfoStruct& clan, bool playerHasClan, int playerTrophies, bool castleRuined) {
    if (castleRuined) return false;
    return clan.memberCount <= kMaxMembers - 1 && !playerHasClan && clan.entryType != kTypeClosed &&
           playerTrophies >= clan.requiredTrophies;
}

bool isValidClanName(const std::string& name) {
    // Sizes are bytes, not letters: a name of 8 two-byte letters has 16 bytes and is refused.
    return name.size() >= kMinNameBytes && name.size() <= kMaxNameBytes && Utility::checkNameValid(name);
}

bool isValidDescription(const std::string& description) {
    return description.size() <= kMaxDescriptionBytes && (description.empty() || Utility::checkNameValid(description));
}

int nextType(int type, bool requestsOpen) {
    int next = type + 1;
    // With requests closed, 1 steps to 2 and then on to 3. From 3 the next value is 4, which wraps
    // to 1.
    if (!requestsOpen && next == kTypeByRequest) next = kTypeClosed;
    if (next > kTypeClosed) next = kTypeOpen;
    return next;
}

int previousType(int type, bool requestsOpen) {
    int previous = type == kTypeOpen ? kTypeClosed : type - 1;
    if (!requestsOpen && previous == kTypeByRequest) previous = kTypeOpen;
    return previous;
}

int increaseTrophy(int required, int playerTrophies) {
    // From 3000 the sum is 3200, which wraps to 0. A player with 500 trophies goes from 400 to
    // 600, above their own, and so back to 0.
    const int next = (required + kTrophyStep) % kTrophyCycle;
    return next > playerTrophies ? 0 : next;
}

int decreaseTrophy(int required, int playerTrophies) {
    // The cycle is added first so that 0 steps down to 3000 and not to a negative number. A player
    // with fewer than 3000 trophies therefore stays at 0.
    const int next = (required + kTrophyCycle - kTrophyStep) % kTrophyCycle;
    return next > playerTrophies ? 0 : next;
}

std::vector<int> memberActions(int viewerTitle, int memberTitle, bool viewerHasClan) {
    std::vector<int> actions;
    if (viewerTitle == kViewerOutside) {
        if (viewerHasClan) actions.push_back(kViewClan);
        actions.push_back(kVisit);
        return actions;
    }
    if (viewerTitle < 0 || viewerTitle > 3) return actions;
    for (int i = 0; i < kActionCount; ++i) {
        // Actions 1 to 3 carry the number of the title they give, so this drops the title the
        // member already has. A leader (1) looking at an elder (2) gets visit, to leader, to
        // member and kick: 0, 1, 3, 4.
        if (i == memberTitle) continue;
        // Nobody acts on a member who ranks above them.
        if (i >= kToLeader && i <= kKick && viewerTitle > memberTitle) continue;
        if (kPermissions[viewerTitle][i] == 1) actions.push_back(i);
    }
    return actions;
}

int countedButtons(int viewerTitle, int memberTitle) {
    if (viewerTitle == kViewerOutside) return 0;
    // The last argument matters only to an outside viewer, who has already been answered above.
    return static_cast<int>(memberActions(viewerTitle, memberTitle, true).size());
}

int anchorHeight(int buttons) { return kAnchorHeights[std::clamp(buttons, 0, kActionCount - 1)]; }

int menuPicture(int buttons) { return buttons < 3 ? 2 : buttons; }

std::string shortMemberName(const std::string& name) {
    return Utility::solveName(name, static_cast<int>(kMemberNameUnits));
}

void sortByTrophy(std::vector<ClanInfoStruct>& clans) {
    for (size_t i = 0; i < clans.size(); ++i)
        for (size_t j = i + 1; j < clans.size(); ++j)
            if (clans[j].clanTrophies > clans[i].clanTrophies) std::swap(clans[i], clans[j]);
}

void sortMembers(std::vector<UserInfoStruct>& members, std::vector<UraniumClanRank>& ranks, int mode) {
    // Members beyond the end of ranks count as 0 in mode 1.
    const auto key = [&](size_t i) {
        if (mode == 0) return static_cast<long long>(members[i].trophies);
        return i < ranks.size() ? static_cast<long long>(ranks[i].rank) : 0LL;
    };
    for (size_t i = 0; i < members.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < members.size(); ++j)
            if (key(j) > key(best)) best = j;
        if (best == i) continue;
        std::swap(members[i], members[best]);
        // i is below best here, so this one check covers both places.
        if (best < ranks.size()) std::swap(ranks[i], ranks[best]);
    }
}

long long joinWaitLeft(long long leaveTime, long long wait, long long now) {
    if (leaveTime <= 0) return 0;
    return leaveTime + wait - now;
}

} // namespace clan_rules
