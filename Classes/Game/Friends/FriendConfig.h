#pragma once
// The friends' configuration: the limits and the three gift tables of "json/Friend.json", and the
// invitation rules and chests of "json/InviteFbPontix.json". Both files are read once per run.
#include "Game/Items/GiftLists.h"

#include <string>
#include <vector>

namespace friend_config {

constexpr const char* kFriendFile = "json/Friend.json";
constexpr const char* kInviteFile = "json/InviteFbPontix.json";

// The gift tables of "json/Friend.json".
constexpr const char* kComeBackGift = "inviteComeBackGift";
constexpr const char* kInviteGift = "inviteGift";
constexpr const char* kHelpGift = "helpGift";

// The table key of a town-hall level: above 10 "10", 1 to 10 itself, otherwise "1".
std::string townHallKey(int townHallLevel);
// Entry `index` of that table under the town-hall key, without item type 101 and without counts
// below 1. An index outside the table gives an empty list (logged).
gift_lists::List giftOf(const char* table, int townHallLevel, int index);
// The same read from a document (the tests give their own).
gift_lists::List giftOf(const std::string& json, const char* table, int townHallLevel, int index);
// The player's town-hall level, 0 without one.
int playerTownHall();

struct FriendLimits {
    int maxCallOnline = 0; // "inviteFriendComeBackTimes"
    int maxInvite = 0;     // "inviteTimes"
    int maxHelp = 0;       // "helpFriendTimes"
};
FriendLimits limits();
FriendLimits limitsOf(const std::string& json);

struct Milestone {
    int threshold = 0;
    gift_lists::List gifts;
};
struct InviteRules {
    int giftPerDay = 0;
    int maxPerDay = 0;
    bool facebook = false;
    bool pontix = false; // the messenger is also asked to run in Vietnamese
    DataInventoryItem reward;
    std::vector<Milestone> milestones;
};
// The invitation rules for that town-hall level (below 2 reads as 2).
InviteRules inviteRules(int townHallLevel);
InviteRules inviteRulesOf(const std::string& json, int townHallLevel);

// A user-defaults key kept per player (the key itself before a player is known).
std::string userKey(const char* key);

} // namespace friend_config

namespace friend_texts {

// The localised text of `key` with its first "%s" (or "%d") replaced: another player's name or
// text is put in as it stands, never read as a format.
std::string with(const char* key, const std::string& value);
std::string with(const char* key, long long value);
// A floating notice of a text already localised, in white.
void notice(const std::string& text);

} // namespace friend_texts
