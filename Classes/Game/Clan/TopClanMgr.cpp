/*
 * Holds the clan tournament on the client: the bracket, the player's bets, the members picked to
 * play and the copy kept in UserDefault. The bracket is one flat list with the rounds laid end to
 * end, and NUM_CLAN_IN_ROUND_GLOBAL gives the index where each round begins; ranks, bet marks and
 * opponents are all worked out from those indexes. Server replies update this state and then the
 * TournamentView. Bets, winnings and prizes wait in queues until their answer comes, and each
 * answer is matched to the oldest entry, so answers must arrive in the order of the requests.
 */
#include "Game/Clan/TopClanMgr.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "Game/Views/TournamentView.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <rapidjson/document.h>

namespace {

// A stored copy stays good for a coming tournament this long after its own start.
constexpr long long kCacheKeeps = 2591999;
// The round dates are not shown in the last week before the start.
constexpr long long kDatesHidden = 604799;
constexpr int kGiftSilentCode = 20;
constexpr int kNameUnits = 10;
constexpr int kCacheFields = 9;
constexpr const char* kGiftKey = "REGISTER_RECEIVE_GIFT";
constexpr const char* kFirstLoginKey = "FIRST_LOGIN_TOP_CLAN_EVENT";
constexpr const char* kCongratulationKey = "TOP_CLAN_SHOW_CONGRATULATION";

engine::UserDefault* defaults() { return engine::UserDefault::getInstance(); }

long long nowSeconds() { return Utility::getCurTime(); }

int intOf(const rapidjson::Value& v, const char* key, int initial) {
    if (!v.IsObject() || !v.HasMember(key) || !v[key].IsNumber()) return initial;
    const double d = v[key].GetDouble();
    // A number that is not finite keeps the initial value. Others are clamped before the cast,
    // because casting a double outside the range of int is undefined: 1e12 becomes INT_MAX.
    if (!std::isfinite(d)) return initial;
    return static_cast<int>(std::clamp(d, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

float floatOf(const rapidjson::Value& v, const char* key) {
    if (!v.IsObject() || !v.HasMember(key) || !v[key].IsNumber()) return 0.f;
    const double d = v[key].GetDouble();
    return std::isfinite(d) ? static_cast<float>(d) : 0.f;
}

std::vector<std::vector<BetConfig>> readBetTable(const rapidjson::Value& rows) {
    std::vector<std::vector<BetConfig>> table;
    if (!rows.IsArray()) return table;
    for (const auto& row : rows.GetArray()) {
        std::vector<BetConfig> options;
        if (row.IsArray())
            for (const auto& o : row.GetArray())
                options.push_back(
                    {intOf(o, "gold", 0), intOf(o, "elixir", 0), intOf(o, "darkElixir", 0), floatOf(o, "rate")});
        // A row that is not an array still adds an empty entry, so that a row's index stays the
        // round it belongs to.
        table.push_back(std::move(options));
    }
    return table;
}

bool wholeNumber(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "12x" is refused, although out already holds 12 by then.
    // Callers must not use out after false.
    return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

// A stored decimal; 0 for none or for text that is not one.
long long storedNumber(const std::string& key) {
    const std::string text = defaults()->getStringForKey(key.c_str(), "");
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    return r.ec == std::errc() && r.ptr == end ? value : 0;
}

std::string cacheEntryKey(int i) {
    char key[32];
    std::snprintf(key, sizeof key, "TOP_CLAN_%d", i);
    return key;
}

// The fraction of a leg passed; a leg of no length is passed whole.
float along(float passed, float length) { return length > 0.f ? passed / length : 1.f; }

} // namespace

// The round starts must exist before anything looks up a slot, and the round must be known before
// the stored bracket is used. A stored copy is loaded only while checkSaveCache accepts it.
void TopClanMgr::instanceMade() {
    makeRounds();
    loadConfigFiles();
    loadRound(nowSeconds());
    // The request for a bracket is left to the callers, who send it whenever they need one.
    if (checkSaveCache(nowSeconds())) loadCacheTournamentData();
}

void TopClanMgr::reset() {
    ++resets;
    status = 0;
    membersLocked = false;
    round = 0;
    congratulationPending = false;
    clanList.clear();
    battleBetTable.clear();
    championBetTable.clear();
    memberList.clear();
    betList.clear();
    // With the queues emptied, an answer to a request sent before the reset finds nothing waiting
    // and changes no money.
    betsWaiting.clear();
    collectsWaiting.clear();
    prizesWaiting.clear();
    tutorialUrls.clear();
    individualUraniumBonus.clear();
    clanUraniumBonus.clear();
    // The defaults are put back before the files are read again, since loadConfig keeps the
    // present value when a field is missing or refused.
    NUM_CLAN_MEMBER = 30;
    MAX_STAR = 90;
    TIME_FOR_RECEIVE_BET = 604800;
    instanceMade();
}

void TopClanMgr::makeRounds() {
    NUM_ROUND = 0;
    // One round for each halving down to 2 clans. If NUM_CLAN is 32 this gives 5 rounds and the
    // starts 0, 32, 48, 56, 60, 62, 63: round 1 fills slots 32 to 47, slot 62 is the winner's and
    // 63 is the end. The list thus has NUM_ROUND + 2 entries, which makes the start of round r + 1
    // readable for every round below NUM_ROUND.
    for (int n = NUM_CLAN; n >= 2; n /= 2) ++NUM_ROUND;
    NUM_CLAN_IN_ROUND_GLOBAL = {0};
    for (int size = NUM_CLAN; size >= 1; size /= 2)
        NUM_CLAN_IN_ROUND_GLOBAL.push_back(NUM_CLAN_IN_ROUND_GLOBAL.back() + size);
}

void TopClanMgr::loadConfigFiles() {
    loadConfig(*JsonMgr::loadJsonFile("json/ClanTournament.json"));
    const auto guide = JsonMgr::loadJsonFile("json/GuideEvents.json");
    // The texts are appended, so a second load without clearing tutorialUrls first would list them
    // twice.
    if (guide->IsObject() && guide->HasMember("ClanTournament") && (*guide)["ClanTournament"].IsObject())
        for (const auto& m : (*guide)["ClanTournament"].GetObject())
            if (m.value.IsString()) tutorialUrls.emplace_back(m.value.GetString());
}

void TopClanMgr::loadConfig(const rapidjson::Value& config) {
    if (config.IsObject() && config.HasMember("config")) {
        const rapidjson::Value& c = config["config"];
        const int members = intOf(c, "numMember", NUM_CLAN_MEMBER);
        // The upper limit keeps the product with 3 below from overflowing an int.
        if (members > 0 && members <= INT_MAX / 3)
            NUM_CLAN_MEMBER = members;
        else
            engine::log("tournament configuration: %d members refused, %d kept", members, NUM_CLAN_MEMBER);
        const int receive = intOf(c, "timeReceiveBet", TIME_FOR_RECEIVE_BET);
        if (receive >= 0) TIME_FOR_RECEIVE_BET = receive;
    }
    // Three stars for each member, set even when the file has no configuration: 30 members give
    // 90.
    MAX_STAR = 3 * NUM_CLAN_MEMBER;
    if (config.IsObject() && config.HasMember("bet") && config["bet"].IsObject()) {
        const rapidjson::Value& bet = config["bet"];
        // Key "1" is the table for bets on a battle and "2" the one for bets on the champion; a
        // missing key leaves the table as it was.
        if (bet.HasMember("1")) battleBetTable = readBetTable(bet["1"]);
        if (bet.HasMember("2")) championBetTable = readBetTable(bet["2"]);
    }
    if (config.IsObject() && config.HasMember("bonus") && config["bonus"].IsArray()) {
        individualUraniumBonus.clear();
        clanUraniumBonus.clear();
        for (const auto& b : config["bonus"].GetArray()) {
            individualUraniumBonus.push_back(intOf(b, "member", 0));
            clanUraniumBonus.push_back(intOf(b, "clan", 0));
        }
    }
}

// ---- requests ---------------------------------------------------------------------------------

void TopClanMgr::getClanTournamentInfo() {
    ServerCommunication::getInstance()->sendCustomMessage(clan_war_cmd::TOURNAMENT_INFO);
}

void TopClanMgr::getClanTournamentMember() {
    ServerCommunication::getInstance()->sendCustomMessage(clan_war_cmd::TOURNAMENT_MEMBERS);
}

void TopClanMgr::loadTournamentBet() {
    ServerCommunication::getInstance()->sendCustomMessage(clan_war_cmd::TOURNAMENT_BETS);
}

void TopClanMgr::sendSetupClanMemberTournament() {
    ServerCommunication::getInstance()->sendSetupClanMemberTournament(&memberList);
}

void TopClanMgr::registerReceiveGift(const std::string& a, const std::string& b, const std::string& c) {
    ServerCommunication::getInstance()->sendRegisterTopClanGift(a, b, c);
}

void TopClanMgr::sendReceiveTournamentBonus(int betId) {
    ServerCommunication::getInstance()->sendClanTournamentReceiveBonusBet(betId);
    for (TournatmentBetData& bet : betList)
        if (bet.betId == betId) {
            // Marked before the answer so that collectBet, which takes only won bets, does not ask
            // twice. onCollectAnswer sets it back to won on a refusal.
            bet.state = TournatmentBetData::kCollected;
            break;
        }
}

void TopClanMgr::sendClanTournamentBet(int kind, int clanId, int option, int resource) {
    // The bet is shown at once with id -1, since the server has not numbered it yet. The next bet
    // list replaces all of these rows.
    betList.push_back({-1, kind, round, clanId, option, resource, TournatmentBetData::kOpen});
    for (const TournatmentBetData& bet : betList)
        if (bet.kind == TournatmentBetData::kBattle) markBet(bet);
    TournamentView::get().updateData();
    ServerCommunication::getInstance()->sendTournamentBet(kind, clanId, option, resource);
}

// ---- screens ----------------------------------------------------------------------------------

void TopClanMgr::showTopClanGUI() {
    TournamentView::get().showTournament(true);
    getClanTournamentInfo();
}

void TopClanMgr::showTopClanGUIFromCacheData(long long now) {
    // The request goes out when the stored copy is out of date or cannot be read; otherwise the
    // bracket is shown without asking the server.
    if (!checkSaveCache(now) || !loadCacheTournamentData()) getClanTournamentInfo();
    const long long start = calendar().start;
    // The argument is false from 604799 seconds before the start up to the start itself, both ends
    // included.
    TournamentView::get().showTournament(!(start - kDatesHidden <= now && now <= start));
}

void TopClanMgr::showTopClanTutorial() { TournamentView::get().showTutorial(); }

void TopClanMgr::showRegisterReceiveGiftDialog() { TournamentView::get().showRegisterReceiveGift(); }

void TopClanMgr::showCongratulationDialog(int mailId, long long now) {
    // The mark is the start of this tournament, not a plain flag, so it stops counting by itself
    // once a later tournament is on the calendar.
    defaults()->setStringForKey(keyCongratulation().c_str(), std::to_string(calendar().start));
    defaults()->flush();
    // Once shown, a later mail list does not show it again.
    congratulationPending = false;
    TournamentView::get().showCongratulation(mailId, getRankOfClan(GameDataMgr::getInstance()->myInfo.clan.id, now));
}

// ---- replies ----------------------------------------------------------------------------------

void TopClanMgr::onGetEventTopClan(long long now) {
    // Reads clanList and status without setting them, so both must already hold the server's
    // reply. The bets are asked for here and marked later, when onGetTournamentBet runs.
    loadTournamentBet();
    loadRound(now);
    if (checkFirstLoginOnMonday(now)) showTopClanTutorial();
    // Only a complete bracket is worth storing; a shorter list in these states is left alone.
    const bool final = (status == 0 || status == 5) && clanList.size() >= static_cast<size_t>(kBracketSize);
    if (final) {
        if (!checkSaveCache(now)) saveCacheTournamentData(now);
        if (TownHallObject* townHall = GameDataMgr::getInstance()->getTownHall()) townHall->addEffectTopClan();
    } else if (status >= 1 && status <= 3 && checkSaveCache(now)) {
        // A new tournament is under way, so the stored bracket no longer describes the present
        // one.
        delCacheTournamentData(now);
    }
    if (checkShowCongratulationDialog()) return;
    // No congratulation for a clan that is not in the bracket or is still playing: both give -1.
    if (getRankOfClan(GameDataMgr::getInstance()->myInfo.clan.id, now) == -1) return;
    // The dialog needs a mail id, so it waits for the mail list; onMailList shows it when this
    // flag is set.
    congratulationPending = true;
    ServerCommunication::getInstance()->sendCustomMessage(mail_cmd::GET_MAIL_V3);
}

void TopClanMgr::onGetTournamentMemberList(const std::vector<int>& userIds, bool locked, bool ok) {
    for (TopWorldClanMember& row : getMemberList()) {
        // Each row is set anew, so a member missing from the reply loses an earlier selection.
        // This happens even when ok is false; only the lock then keeps its old value.
        row.selected = std::find(userIds.begin(), userIds.end(), row.userId) != userIds.end();
    }
    if (ok) membersLocked = locked;
    updateMemberListGUI();
}

void TopClanMgr::onGetTournamentBet(const std::vector<TournatmentBetData>& bets) {
    betList = bets;
    // Bets on rounds later than the present one get no mark.
    for (const TournatmentBetData& bet : betList)
        if (bet.kind == TournatmentBetData::kBattle && bet.round <= round) markBet(bet);
}

void TopClanMgr::onGetRegisterReceiveGift(int code) {
    // Code 0 stores the mark and shows the dialog, the silent code stores the mark only, and any
    // other code does nothing.
    if (code != 0 && code != kGiftSilentCode) return;
    if (code == 0) {
        DialogsView& dialogs = DialogsView::get();
        dialogs.startDialog(nullptr, "CLAN_WAR_REGISTER_SUCCESS_TITLE", "L_REGISTER_CLAN_CHAPION_MESSAGE_SUCCESS",
                            true);
        dialogs.showOnlyAcceptButton();
        dialogs.setAcceptLabel(localizedText("L_CONFIRM"));
    }
    if (hasRegisterReceiveGift()) return;
    const std::string key = GameDataMgr::getKeyThenUser(kGiftKey);
    defaults()->setStringForKey(key.c_str(), std::to_string(calendar().start));
    defaults()->flush();
}

void TopClanMgr::onMailList(int mailId, long long now) {
    // A negative id leaves the flag set, so a later mail list can still bring the dialog up.
    if (mailId >= 0 && congratulationPending) showCongratulationDialog(mailId, now);
}

void TopClanMgr::markBet(const TournatmentBetData& bet) {
    if (bet.round < 0 || bet.round >= NUM_ROUND) return;
    // The list ends where the results end, so the round's range is cut to the slots that are
    // really there. A clan stands in several rounds, and only its slot in the bet's own round is
    // marked.
    const int end = std::min<int>(NUM_CLAN_IN_ROUND_GLOBAL[bet.round + 1], static_cast<int>(clanList.size()));
    for (int i = NUM_CLAN_IN_ROUND_GLOBAL[bet.round]; i < end; ++i)
        if (clanList[i].clanId == bet.clanId) {
            clanList[i].myBetResource = bet.resource;
            return;
        }
}

// ---- phases -----------------------------------------------------------------------------------

bool TopClanMgr::isTimeForReceiveBet(long long now) const {
    const TournamentCalendar c = calendar();
    // Both ends count. Winnings can be taken from the start of the tournament until
    // TIME_FOR_RECEIVE_BET seconds after its end.
    return c.start <= now && now <= c.end + TIME_FOR_RECEIVE_BET;
}

// Negative once the time to collect has passed.
long long TopClanMgr::getTimeToReceiveBet(long long now) const { return calendar().end + TIME_FOR_RECEIVE_BET - now; }

bool TopClanMgr::hasResult() const {
    if (round < 0) return clanList.size() >= static_cast<size_t>(kBracketSize);
    if (round >= static_cast<int>(NUM_CLAN_IN_ROUND_GLOBAL.size())) return false;
    // The round's first slot must be filled. With 32 clans, round 1 starts at slot 32 and so needs
    // at least 33 entries. A negative round asks for the full bracket instead.
    return static_cast<int>(clanList.size()) > NUM_CLAN_IN_ROUND_GLOBAL[round];
}

long long TopClanMgr::getTimeToUpdate(long long now) const { return hasResult() ? 0 : calendar().updateMoment(now); }

// ---- the bracket ------------------------------------------------------------------------------

void TopClanMgr::loadRound(long long now) { round = calendar().roundAt(now, round); }

int TopClanMgr::convertFromGlobal2Round(int index) const {
    // Finds the first round start beyond the index. With 32 clans, slot 50 is below 56, the start
    // of round 3, and so lies in round 2. An index past the last slot gives 0, the same as the
    // first round.
    for (int k = 1; k <= NUM_ROUND + 1 && k < static_cast<int>(NUM_CLAN_IN_ROUND_GLOBAL.size()); ++k)
        if (index < NUM_CLAN_IN_ROUND_GLOBAL[k]) return k - 1;
    return 0;
}

bool TopClanMgr::isInPlayingRound(int index) const {
    const int size = static_cast<int>(clanList.size());
    if (index < 0 || index >= size) return false;
    for (int i = index;;) {
        // Slots i and i ^ 1 meet, and the winner moves to NUM_CLAN + i / 2. With 32 clans, slot 5
        // leads to 34, 49, 56, 60 and 62. The walk ends with true when the next slot is not filled
        // yet, and with false when another clan holds it. The winner's own slot leads past the
        // end, so the champion also counts as playing.
        const int j = NUM_CLAN + i / 2;
        if (j >= size) return true;
        if (clanList[j].clanId != clanList[i].clanId) return false;
        i = j;
    }
}

int TopClanMgr::firstRoundIndexOf(int clanId) const {
    const int first = std::min<int>(NUM_CLAN, static_cast<int>(clanList.size()));
    for (int i = 0; i < first; ++i)
        if (clanList[i].clanId == clanId) return i;
    return -1;
}

bool TopClanMgr::isPlayingClan(int clanId, long long now) const {
    if (clanList.empty()) return false;
    // In this case only the clan in the last entry counts as playing.
    if (is32Clan()) return clanList.back().clanId == clanId;
    const int first = firstRoundIndexOf(clanId);
    if (first < 0) return false;
    // During registration, standing in the first round is enough, whatever the later slots hold.
    if (isRegisterTime(now)) return true;
    return isInPlayingRound(first);
}

bool TopClanMgr::isPlayingClan(int clanId) const { return isPlayingClan(clanId, nowSeconds()); }

bool TopClanMgr::canJoinTournament(long long now) const {
    if (!calendar().isRunning(now)) return false;
    const int own = GameDataMgr::getInstance()->myInfo.clan.id;
    return std::any_of(clanList.begin(), clanList.end(), [own](const TopWorldClan& c) { return c.clanId == own; });
}

int TopClanMgr::getRankOfClan(int clanId, long long now) const {
    int furthest = -1;
    // Searched from the back, because a clan appears again in each round it reached and its last
    // slot tells how far it came.
    for (int i = static_cast<int>(clanList.size()) - 1; i >= 0; --i)
        if (clanList[i].clanId == clanId) {
            furthest = i;
            break;
        }
    if (furthest < 0) return -1;
    // This is the winner's slot, 62 with 32 clans. It must be tested before isPlayingClan, which
    // is true for the winner as well and would turn first place into -1.
    if (furthest == 2 * (NUM_CLAN - 1)) return 1;
    if (isPlayingClan(clanId, now)) return -1;
    // With 32 clans and 5 rounds, a clan last seen in slot 61 (round 4) ranks 2, one in slot 59
    // (round 3) ranks 3, and one that lost in round 0 ranks 6.
    return NUM_ROUND + 1 - convertFromGlobal2Round(furthest);
}

int TopClanMgr::getRankOfClan(int clanId) const { return getRankOfClan(clanId, nowSeconds()); }

int TopClanMgr::getGroupOfClan(int clanId) const {
    if (is32Clan()) return -1;
    const int first = firstRoundIndexOf(clanId);
    // Groups are runs of 8 slots in the first round: slot 17 is in group 2. A clan outside the
    // first round has no group and gives -1.
    return first < 0 ? -1 : first / 8;
}

int TopClanMgr::getShowGroup(int clanId) const {
    // From the round before FINAL_ROUND on, and while round is -1, the answer is NUM_GROUP
    // whatever the clan.
    return round == -1 || round + 1 >= FINAL_ROUND ? NUM_GROUP : getGroupOfClan(clanId);
}

bool TopClanMgr::canBetChampion(int r, long long now) const {
    if (r < 0 || r >= NUM_ROUND || r != round) return false;
    // One champion bet is allowed in each round, whichever clan it was placed on.
    for (const TournatmentBetData& bet : betList)
        if (bet.kind == TournatmentBetData::kChampion && bet.round == r) return false;
    return checkTimeForBet(now);
}

bool TopClanMgr::canBetBattle(int r, int clanId, long long now) const {
    if (r < 0 || r >= NUM_ROUND || r != round) return false;
    const int size = static_cast<int>(clanList.size());
    const int end = std::min(NUM_CLAN_IN_ROUND_GLOBAL[r + 1], size);
    int opponent = -1;
    bool found = false;
    for (int i = NUM_CLAN_IN_ROUND_GLOBAL[r]; i < end; ++i)
        if (clanList[i].clanId == clanId) {
            found = true;
            // Opponents sit in neighbouring slots, an even one and the odd one after it: 34 meets
            // 35. The neighbour may not be filled yet, in which case opponent stays -1.
            const int j = i ^ 1;
            if (j < size) opponent = clanList[j].clanId;
            break;
        }
    for (const TournatmentBetData& bet : betList) {
        if (bet.kind != TournatmentBetData::kBattle || bet.round != r) continue;
        // A bet on either side closes the whole battle, so the player cannot back both clans.
        if (bet.clanId == clanId || (found && opponent != -1 && bet.clanId == opponent)) return false;
    }
    return checkTimeForBet(now);
}

int TopClanMgr::getBetNumber(int r, int resourceType, int option, int kind) const {
    const auto& table = kind == TournatmentBetData::kBattle ? battleBetTable : championBetTable;
    if (r < 0 || r >= static_cast<int>(table.size())) return 0;
    const auto& row = table[r];
    if (option < 0 || option >= static_cast<int>(row.size())) return 0;
    const BetConfig& stake = row[option];
    // 1 is gold and 2 is elixir; every other number reads the dark elixir stake. An unknown round
    // or option has already returned 0.
    return resourceType == 1 ? stake.gold : resourceType == 2 ? stake.elixir : stake.darkElixir;
}

int TopClanMgr::getReceiveNumber(int r, int resourceType, int option, int kind) const {
    const auto& table = kind == TournatmentBetData::kBattle ? battleBetTable : championBetTable;
    const int stake = getBetNumber(r, resourceType, option, kind);
    // A stake other than 0 proves that the round and option exist, so this return also guards the
    // table access below.
    if (stake == 0) return 0;
    // The payout is stake times rate with the fraction cut off: 1000 at a rate of 1.5 pays 1500.
    // The clamp keeps a large product inside int.
    const double paid = static_cast<double>(static_cast<float>(stake) * table[r][option].rate);
    return static_cast<int>(std::clamp(paid, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

std::string TopClanMgr::solveClanName(const std::string& name) { return Utility::solveName(name, kNameUnits); }

std::vector<TopWorldClanMember>& TopClanMgr::getMemberList() {
    // Built on first use from the clan's members and then kept, with its selections, until the
    // list is emptied. While the members are not known the list stays empty and the next call
    // tries again.
    if (memberList.empty()) {
        if (const std::vector<UserInfoStruct>* members = GameDataMgr::getInstance()->getClanMembers())
            for (const UserInfoStruct& m : *members)
                memberList.push_back({m.userId, m.name, m.level, m.clanTitle, m.trophies, false});
    }
    return memberList;
}

void TopClanMgr::updateMemberListGUI() { TournamentView::get().updateMemberList(membersLocked); }

// ---- the stored copy and the marks ------------------------------------------------------------

long long TopClanMgr::cachedStart() const { return storedNumber(keyCacheStart); }

bool TopClanMgr::checkSaveCache(long long now) const {
    const long long stored = cachedStart();
    if (stored <= 0) return false;
    const long long start = calendar().start;
    // A copy of this tournament or a later one is good. An older copy is good only until the
    // present tournament starts, and only if its own start lies at most kCacheKeeps seconds
    // before: two starts 14 days apart are 1209600 seconds, which passes.
    if (stored >= start) return true;
    return start - stored <= kCacheKeeps && now < start;
}

void TopClanMgr::saveCacheTournamentData(long long now) {
    if (checkSaveCache(now)) return;
    engine::UserDefault* d = defaults();
    d->setIntegerForKey(keyCacheSize.c_str(), static_cast<int>(clanList.size()));
    for (size_t i = 0; i < clanList.size(); ++i)
        d->setStringForKey(cacheEntryKey(static_cast<int>(i)).c_str(), encodeCacheEntry(clanList[i]));
    // The start is what checkSaveCache goes by, so it is stored together with the entries and
    // flushed with them.
    d->setStringForKey(keyCacheStart.c_str(), std::to_string(calendar().start));
    d->flush();
}

bool TopClanMgr::loadCacheTournamentData() {
    const int size = defaults()->getIntegerForKey(keyCacheSize.c_str(), -1);
    // The size is checked before it sizes the vector, as the stored value may be missing (-1) or
    // out of range.
    if (size <= 0 || size > kBracketSize) {
        engine::log("stored tournament: %d entries refused", size);
        return false;
    }
    // Read into a list of its own, so that one bad entry leaves clanList as it was.
    std::vector<TopWorldClan> read(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i)
        if (!decodeCacheEntry(defaults()->getStringForKey(cacheEntryKey(i).c_str(), ""), read[i])) {
            engine::log("stored tournament: entry %d cannot be read", i);
            return false;
        }
    clanList = std::move(read);
    return true;
}

void TopClanMgr::delCacheTournamentData(long long now) {
    if (!checkSaveCache(now)) return;
    // Only the start is cleared. The entries stay in storage, but a start of 0 makes
    // checkSaveCache refuse them until the next save overwrites them.
    defaults()->setStringForKey(keyCacheStart.c_str(), "0");
    defaults()->flush();
}

std::string TopClanMgr::keyCongratulation() const { return GameDataMgr::getKeyThenUser(kCongratulationKey); }

bool TopClanMgr::hasRegisterReceiveGift() const {
    const long long stored = storedNumber(GameDataMgr::getKeyThenUser(kGiftKey));
    // True when the stored start is not older than the present tournament's, so a registration
    // from an earlier tournament does not count.
    return stored != 0 && stored >= calendar().start;
}

bool TopClanMgr::checkShowCongratulationDialog() const {
    const long long stored = storedNumber(keyCongratulation());
    return stored != 0 && stored >= calendar().start;
}

bool TopClanMgr::checkFirstLoginOnMonday(long long now) {
    const long today = tournament_days::dayNumber(*Utility::longToTM(static_cast<long>(now)));
    const long startDay = tournament_days::dayNumber(*Utility::longToTM(static_cast<long>(calendar().start)));
    return checkFirstLoginOnMonday(today, startDay);
}

bool TopClanMgr::checkFirstLoginOnMonday(long today, long startDay) {
    engine::UserDefault* d = defaults();
    const bool shown = d->getBoolForKey(kFirstLoginKey, false);
    // The tutorial is due once in the week before the start. The first call in that week sets the
    // flag and returns true, and later calls return false.
    if (tournament_days::inWeekBefore(today, startDay)) {
        if (shown) return false;
        d->setBoolForKey(kFirstLoginKey, true);
        d->flush();
        return true;
    }
    // Outside that week the flag is cleared, which lets the tutorial appear again before the next
    // tournament.
    if (shown) {
        d->setBoolForKey(kFirstLoginKey, false);
        d->flush();
    }
    return false;
}

std::string TopClanMgr::encodeCacheEntry(const TopWorldClan& c) {
    std::string name;
    for (char ch : c.name) {
        // The bar separates the fields, so it is escaped in the name; the percent sign is escaped
        // too, or a name that really contains "%7C" would come back with a bar. "A|B%" is stored
        // as "A%7CB%25".
        if (ch == '%')
            name += "%25";
        else if (ch == '|')
            name += "%7C";
        else
            name += ch;
    }
    // These seven numbers follow the id and the name, nine fields in all. The order must match the
    // one in decodeCacheEntry and the count must match kCacheFields.
    const int numbers[] = {c.avatar,        c.battleNumber,  c.starNumber, c.betNumber, c.betChampionNumber,
                           c.myBetResource, c.percentDestroy};
    std::string text = std::to_string(c.clanId) + "|" + name;
    for (int n : numbers) text += "|" + std::to_string(n);
    return text;
}

bool TopClanMgr::decodeCacheEntry(const std::string& text, TopWorldClan& c) {
    const std::vector<std::string> fields = Utility::split(text, '|');
    if (fields.size() != static_cast<size_t>(kCacheFields)) return false;
    TopWorldClan read;
    int* numbers[] = {&read.clanId,        &read.avatar,        &read.battleNumber,
                      &read.starNumber,    &read.betNumber,     &read.betChampionNumber,
                      &read.myBetResource, &read.percentDestroy};
    for (size_t i = 0, f = 0; f < fields.size(); ++f) {
        // The name is the second field and not a number. Skipping it without moving i keeps the
        // pointers in step with the remaining fields.
        if (f == 1) continue;
        if (!wholeNumber(fields[f], *numbers[i++])) return false;
    }
    const std::string& name = fields[1];
    // One pass from left to right, so what was decoded is not decoded again: "%257C" gives "%7C"
    // and not a bar.
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 3, "%25") == 0) {
            read.name += '%';
            i += 2;
        } else if (name.compare(i, 3, "%7C") == 0) {
            read.name += '|';
            i += 2;
        } else {
            read.name += name[i];
        }
    }
    // The caller's entry changes only once every field has been read.
    c = std::move(read);
    return true;
}

// ---- stars ------------------------------------------------------------------------------------

engine::Vec2 TopClanMgr::getPositionForStar(engine::Vec2 p, engine::Vec2 q, int s) const {
    const float most = static_cast<float>(std::max(MAX_STAR, 0));
    const float stars = static_cast<float>(std::clamp(s, 0, std::max(MAX_STAR, 0)));
    const float dy = std::fabs(q.y - p.y), dx = std::fabs(q.x - p.x);
    if (dx + dy <= 0.f) return p;
    // The path runs vertically first, then horizontally, and e is the number of stars that fall on
    // the vertical leg. From (0, 0) to (200, 100) with 90 stars, e is 30: 15 stars stand at (0,
    // 50) and 60 stars at (100, 100).
    const float e = static_cast<float>(static_cast<int>(most * dy / (dy + dx)));
    // With e at 0 this is never true, so the division is not reached.
    if (stars < e) return {p.x, p.y + (q.y - p.y) * stars / e};
    return {p.x + (q.x - p.x) * along(stars - e, most - e), q.y};
}

engine::Vec2 TopClanMgr::getPositionForStar2(engine::Vec2 p, engine::Vec2 q, int s) const {
    const float most = static_cast<float>(std::max(MAX_STAR, 0));
    const float stars = static_cast<float>(std::clamp(s, 0, std::max(MAX_STAR, 0)));
    const float dy = std::fabs(q.y - p.y), dx = std::fabs(q.x - p.x);
    if (dx + dy <= 0.f) return p;
    // The same path with the horizontal leg first. From (0, 0) to (200, 100) with 90 stars, e is
    // 60: 30 stars stand at (100, 0) and 75 at (200, 50).
    const float e = static_cast<float>(static_cast<int>(most * dx / (dy + dx)));
    if (stars < e) return {p.x + (q.x - p.x) * stars / e, p.y};
    return {q.x, p.y + (q.y - p.y) * along(stars - e, most - e)};
}

engine::Vec2 TopClanMgr::getPositionForStarQuaterfinals(engine::Vec2 p, engine::Vec2 q, int s) const {
    const float most = static_cast<float>(std::max(MAX_STAR, 0));
    const float stars = static_cast<float>(std::clamp(s, 0, std::max(MAX_STAR, 0)));
    const float dy = std::fabs(q.y - p.y), dx = std::fabs(q.x - p.x);
    const float total = dy + dx;
    if (total <= 0.f) return p;
    // Three legs: half the height, the whole width, then the other half. From (0, 0) to (200, 100)
    // with 90 stars, the first leg ends at 15 and the second at 75, so 45 stars stand at (100,
    // 50).
    const float h = static_cast<float>(static_cast<int>(most * (dy / 2) / total));
    const float e = static_cast<float>(static_cast<int>(most * (dy / 2 + dx) / total));
    const float middle = (p.y + q.y) / 2;
    if (stars < h) return {p.x, p.y + (q.y - p.y) / 2 * stars / h};
    // Reached only with h <= stars < e, so e - h is above 0.
    if (stars < e) return {p.x + (q.x - p.x) * (stars - h) / (e - h), middle};
    return {q.x, middle + (q.y - p.y) / 2 * along(stars - e, most - e)};
}

// ---- bets, winnings and the prize, settled on the server's answer ------------------------------

std::string TopClanMgr::resourceKeyOf(int resource) {
    switch (resource) {
    case 1: return "gold";
    case 2: return "elixir";
    case 3: return "darkElixir";
    default: return "";
    }
}

void TopClanMgr::placeBet(int kind, int clanId, int option, int resource) {
    const std::string key = resourceKeyOf(resource);
    // A resource other than 1 to 3 stops here, before any money is taken or a request is sent.
    if (key.empty()) return;
    const long long stake = getBetNumber(round, resource, option, kind);
    GameDataMgr::getInstance()->addMoney(key, -stake);
    // Holds the same fields, id -1 included, as the row sendClanTournamentBet adds, so that
    // onBetAnswer can find that row again. The stake is kept as it was paid, which makes the
    // refund exact even if the round changes meanwhile.
    betsWaiting.push_back({{-1, kind, round, clanId, option, resource, TournatmentBetData::kOpen}, key, stake});
    sendClanTournamentBet(kind, clanId, option, resource);
}

void TopClanMgr::onBetAnswer(int code) {
    if (betsWaiting.empty()) return;
    const Waiting w = betsWaiting.front();
    betsWaiting.pop_front();
    // On success nothing is left to do: the stake is already paid and the bet already listed.
    if (code == 0) return;
    GameDataMgr::getInstance()->addMoney(w.key, w.amount);
    // The newest unconfirmed copy of the bet goes (a bet-list reply may have replaced it already).
    for (auto it = betList.rbegin(); it != betList.rend(); ++it)
        if (*it == w.bet) {
            // A reverse iterator's base is one element further on, so the next one's base points
            // at the element found.
            betList.erase(std::next(it).base());
            break;
        }
    remarkBets();
    TournamentView::get().updateData();
}

void TopClanMgr::remarkBets() {
    // All marks are wiped first, because markBet only sets them and the removed bet's mark would
    // otherwise stay.
    for (TopWorldClan& clan : clanList) clan.myBetResource = 0;
    for (const TournatmentBetData& bet : betList)
        if (bet.kind == TournatmentBetData::kBattle) markBet(bet);
}

const TournatmentBetData* TopClanMgr::findBet(int betId) const {
    for (const TournatmentBetData& bet : betList)
        if (bet.betId == betId) return &bet;
    return nullptr;
}

int TopClanMgr::payoutOf(const TournatmentBetData& bet) const {
    return getReceiveNumber(bet.round, bet.resource, bet.option, bet.kind);
}

bool TopClanMgr::payoutOverflows(int betId) const {
    const TournatmentBetData* bet = findBet(betId);
    if (!bet) return false;
    const std::string key = resourceKeyOf(bet->resource);
    const GameDataMgr* data = GameDataMgr::getInstance();
    // Lets a caller know beforehand that part of the payout would not fit; onCollectAnswer adds
    // only what there is room for.
    return data->getMoney(key) + payoutOf(*bet) > data->getMaxCapacity(key);
}

void TopClanMgr::collectBet(int betId) {
    const TournatmentBetData* bet = findBet(betId);
    if (!bet || bet->state != TournatmentBetData::kWon) return;
    const std::string key = resourceKeyOf(bet->resource);
    if (key.empty()) return;
    // Queued before the request, with the payout worked out now, so the answer pays this amount
    // whatever happens to the bet list in between.
    collectsWaiting.push_back({*bet, key, payoutOf(*bet)});
    sendReceiveTournamentBonus(betId);
}

void TopClanMgr::onCollectAnswer(int code) {
    if (collectsWaiting.empty()) return;
    const Waiting w = collectsWaiting.front();
    collectsWaiting.pop_front();
    if (code != 0) {
        for (TournatmentBetData& bet : betList)
            if (bet.betId == w.bet.betId) {
                // Makes the bet collectable again. If a newer list no longer has this id, nothing
                // is changed.
                bet.state = TournatmentBetData::kWon;
                break;
            }
        TournamentView::get().updateData();
        return;
    }
    GameDataMgr* data = GameDataMgr::getInstance();
    // Dark elixir is not capped by addMoney: the storage's room is what the player can take.
    const long long room = std::max<long long>(0, data->getMaxCapacity(w.key) - data->getMoney(w.key));
    // With 900 held, a capacity of 1000 and a payout of 250, only 100 is added. Storage already
    // over its capacity has a room of 0, so nothing is taken away.
    data->addMoney(w.key, std::min(w.amount, room));
}

void TopClanMgr::receivePrize(int mailId, int uranium) {
    if (mailId < 0) return;
    // The amount waits here until onPrizeAnswer, while the mail is removed from the city's list
    // without waiting for the answer.
    prizesWaiting.push_back(uranium);
    ServerCommunication::getInstance()->sendReceiveGiftInMail(mailId);
    CityMgr::getInstance()->delMail(mailId);
}

void TopClanMgr::onPrizeAnswer(bool ok) {
    if (prizesWaiting.empty()) return;
    const long long uranium = prizesWaiting.front();
    // The entry leaves the queue on a refusal too, or the next answer would pay out the wrong
    // prize.
    prizesWaiting.pop_front();
    if (ok) GameDataMgr::getInstance()->addMoney("uranium", uranium);
}
