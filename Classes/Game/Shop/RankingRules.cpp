/*
 * Works out the figures, texts and picture names of the ranking tabs from plain arguments. No
 * state is kept between calls; the one link is that rewardOfPlace reads the list placeRewardsOf
 * built.
 */
#include "Game/Shop/RankingRules.h"

#include "Game/Events/VictoryStars.h"
#include "engine/base/SystemClock.h"

namespace ranking_rules {

namespace {
constexpr long long kDaySeconds = 24 * 3600;
constexpr int kDaysInWeek = 7;
} // namespace

long long weekEnd(long long now) {
    const int weekday = engine::SystemClock::localTime(static_cast<double>(now)).tm_wday; // 0 Sunday
    // The outer modulo turns Sunday's 7 into 0: on a Wednesday (3) four days are left, on a Sunday
    // (7 - 0) % 7 gives none, so today's end is the answer.
    const int daysLeft = (kDaysInWeek - weekday) % kDaysInWeek;
    return victory_stars::endOfDay(now) + daysLeft * kDaySeconds;
}

std::string placeText(int rank, bool ownRow, bool ownAmongFirst50) {
    if (ownRow && !ownAmongFirst50 && rank > kShownPlaces) return std::to_string(kShownPlaces) + "+.";
    return std::to_string(rank) + ".";
}

int cupNumber(int place) {
    if (place == 1) return 1;
    if (place == 2 || place == 3) return 2;
    if (place >= 4 && place <= kRewardPlaces) return 3;
    return place;
}

std::string resourcePicture(int type) {
    switch (type) {
    case kGold: return "gold.png";
    case kElixir: return "Elixixr.png";
    case kDarkElixir: return "dElixir.png";
    case kTrophies: return "cup.png";
    default: return "";
    }
}

std::string badgePicture(int rank) {
    if (rank < 1 || rank > kBadgePlaces) return "";
    return "clan_gui/" + std::to_string(rank) + "stt.png";
}

std::vector<gift_lists::List> placeRewardsOf(const rapidjson::Value& document) {
    std::vector<gift_lists::List> rewards;
    if (!document.IsArray()) return rewards;
    // Entries past the tenth are ignored, and a shorter array gives a shorter list.
    for (rapidjson::SizeType i = 0; i < document.Size() && rewards.size() < static_cast<size_t>(kRewardPlaces); ++i)
        rewards.push_back(gift_lists::itemsOf(document[i]));
    return rewards;
}

const gift_lists::List* rewardOfPlace(const std::vector<gift_lists::List>& rewards, int place) {
    // The size test covers such a short list: with 4 rewards, place 5 gives null. The pointer
    // leads into the caller's vector and is valid only while that stays unchanged.
    if (place < 1 || place > kRewardPlaces || place > static_cast<int>(rewards.size())) return nullptr;
    return &rewards[static_cast<size_t>(place - 1)];
}

} // namespace ranking_rules
