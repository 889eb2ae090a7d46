/*
 * Reads the challenge bets out of the war configuration and answers two questions about them. The
 * cost takes the nearest row from the end of the list that n reaches, while permission to
 * challenge needs a row with exactly n.
 */
#include "Game/ClanWar/ChallengeBets.h"

#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/JsonMgr.h"

#include <cstdlib>
#include <string>

namespace challenge_bets {

namespace {

// Text left after the digits, as in "5a", refuses the name. The upper limit keeps the value within
// an int before the cast, and it also catches the clamped result strtol gives on overflow.
bool wholeNumber(const char* text, int& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (*end != '\0' || v < 0 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

std::vector<ChallengeBetRow> read(const rapidjson::Value* document) {
    std::vector<ChallengeBetRow> rows;
    if (!document || !document->IsObject()) return rows;
    const auto table = document->FindMember("challengeBet");
    if (table == document->MemberEnd() || !table->value.IsObject()) return rows;
    for (auto it = table->value.MemberBegin(); it != table->value.MemberEnd(); ++it) {
        ChallengeBetRow row;
        if (!wholeNumber(it->name.GetString(), row.count) || !it->value.IsObject()) continue;
        row.bet = jsonIntMember(it->value, "bet");
        row.win = jsonIntMember(it->value, "win");
        row.draw = jsonIntMember(it->value, "draw");
        row.lose = jsonIntMember(it->value, "lose");
        rows.push_back(row);
    }
    return rows;
}

std::vector<ChallengeBetRow> fromWarConfig() { return read(ClanWarMgr::getInstance()->config.get()); }

// With rows 5, 10 and 15 in that order, n = 12 pays the bet of 10 and n = 4 pays 0. The scan
// relies on the counts ascending in the document.
int costOf(const std::vector<ChallengeBetRow>& rows, int n) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->count <= n) return it->bet;
    return 0;
}

bool canChallenge(const std::vector<ChallengeBetRow>& rows, int n) {
    for (const ChallengeBetRow& row : rows)
        if (row.count == n) return true;
    return false;
}

} // namespace challenge_bets
