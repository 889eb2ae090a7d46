#pragma once
// The clan pages' own rules, kept apart from the pages so they can be checked alone: who may
// join, what a clan name may be, the type and trophy steps, the member menu's permissions and
// the list orders. The server decides in the end; these only keep the pages honest.
#include "Game/Data/ClanInfoStruct.h"
#include "Game/Data/UraniumClanRank.h"
#include "Game/Data/UserInfoStruct.h"

#include <string>
#include <vector>

namespace clan_rules {

constexpr int kMaxMembers = 50;
constexpr int kTypeOpen = 1;
constexpr int kTypeByRequest = 2;
constexpr int kTypeClosed = 3;
constexpr int kTitleLeader = 1;
constexpr int kTitleElder = 2;
constexpr int kTitleMember = 3;
// The viewer of the member menu outside any clan page (a ranking, the chat).
constexpr int kViewerOutside = 4;

constexpr size_t kMinNameBytes = 3;
constexpr size_t kMaxNameBytes = 15;
constexpr size_t kMaxDescriptionBytes = 100;
constexpr size_t kMaxSearchBytes = 30;
constexpr int kTrophyStep = 200;
constexpr int kTrophyCycle = 3200;
constexpr int kCreatePrice = 40000;
constexpr size_t kMemberNameUnits = 14;

// The member actions, numbered as their texts.
enum Action { kVisit = 0, kToLeader = 1, kToElder = 2, kToMember = 3, kKick = 4, kViewClan = 5, kActionCount = 6 };
const char* actionKey(int action);

// Another clan's page offers joining: room left, not closed, enough trophies, and the player in
// no clan with a rebuilt castle.
bool canJoin(const ClanInfoStruct& clan, bool playerHasClan, int playerTrophies, bool castleRuined);

// A clan name of 3 to 15 bytes of UTF-8 that the name check passes.
bool isValidClanName(const std::string& name);
// A description of at most 100 bytes, empty or passing the name check.
bool isValidDescription(const std::string& description);

// The type after or before `type`; with "confirmClan" closed the by-request type is skipped.
int nextType(int type, bool requestsOpen);
int previousType(int type, bool requestsOpen);
// The required trophies a step up or down, over 0, 200, ... 3000; above the player's own they
// become 0.
int increaseTrophy(int required, int playerTrophies);
int decreaseTrophy(int required, int playerTrophies);

// The actions offered to a viewer of that title on a member of that title, in the menu's order
// (viewer titles 0 to 3; 4, outside a clan page, gets the view and the visit).
std::vector<int> memberActions(int viewerTitle, int memberTitle, bool viewerHasClan);
// The counted buttons of the menu for a viewer of title 0 to 3 (none for title 4).
int countedButtons(int viewerTitle, int memberTitle);
// The menu's anchor height by its counted buttons (0 to 5).
int anchorHeight(int buttons);
// The picture number of the menu's background.
int menuPicture(int buttons);

// The name cut to 13 UTF-16 units and "..." when longer than 14.
std::string shortMemberName(const std::string& name);

// Highest trophies first, by the exchange the list pages use (not stable).
void sortByTrophy(std::vector<ClanInfoStruct>& clans);
// Members by trophies (mode 0) or by uranium this week (mode 1), highest first by a selection
// sort that moves the standing of the same place along.
void sortMembers(std::vector<UserInfoStruct>& members, std::vector<UraniumClanRank>& ranks, int mode);

// Seconds still to wait before joining again; 0 or less: the wait is over (a player who never
// left waits for nothing).
long long joinWaitLeft(long long leaveTime, long long wait, long long now);

} // namespace clan_rules
