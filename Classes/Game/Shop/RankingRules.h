#pragma once
// The rules the ranking tabs share: the weekly farm ranking's end, the place a row reads, the cup
// and badge of a place and the rewards of the first places from "json/TournamentGift.json".
#include "Game/Data/UserInfoStruct.h"
#include "Game/Items/GiftLists.h"
#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace ranking_rules {

// Only these places of last week's list have a reward.
constexpr int kRewardPlaces = 10;
// A player beyond them reads "50+.".
constexpr int kShownPlaces = 50;
// The places with a badge on their row.
constexpr int kBadgePlaces = 3;
// The ranked resources of the farm ranking (4 is the trophies of the player ranking).
constexpr int kGold = 1;
constexpr int kElixir = 2;
constexpr int kDarkElixir = 3;
constexpr int kTrophies = 4;
constexpr const char* kRewardFile = "json/TournamentGift.json";

// The coming Sunday's 23:59:59 on the device's local clock (today's when today is Sunday).
long long weekEnd(long long now);
// "7."; the player's own row outside the first 50 rows of its list, ranked beyond them, reads
// "50+.".
std::string placeText(int rank, bool ownRow, bool ownAmongFirst50);
// The cup of the reward dialog: 1 for place 1, 2 for places 2 and 3, 3 for 4 to 10, else the
// place itself.
int cupNumber(int place);
// The icon of a ranked resource; "" for a type that has none.
std::string resourcePicture(int type);
// "clan_gui/<rank>stt.png" for ranks 1 to 3, else "".
std::string badgePicture(int rank);
// The rewards of the places, entry i for place i + 1: the first kRewardPlaces entries of the
// document's array (anything else gives none).
std::vector<gift_lists::List> placeRewardsOf(const rapidjson::Value& document);
// The reward of a place (1 to kRewardPlaces), or null for any other place or one the file lacks.
const gift_lists::List* rewardOfPlace(const std::vector<gift_lists::List>& rewards, int place);

} // namespace ranking_rules
