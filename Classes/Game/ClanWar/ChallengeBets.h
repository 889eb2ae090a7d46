#pragma once
// The challenge bets of the war configuration ("challengeBet": member counts written in decimal,
// each with its "bet", "win", "draw" and "lose"), in the document's order.
#include "rapidjson/document.h"

#include <vector>

struct ChallengeBetRow {
    int count = 0;
    int bet = 0;
    int win = 0;
    int draw = 0;
    int lose = 0;
};

namespace challenge_bets {

// The rows of the document's "challengeBet"; none when it is missing or not an object. A name that
// is not a whole decimal number makes no row.
std::vector<ChallengeBetRow> read(const rapidjson::Value* document);
// The rows of the clan-war manager's configuration.
std::vector<ChallengeBetRow> fromWarConfig();
// Scanning from the last row to the first: the bet of the first row whose count is at most n; 0
// when none is.
int costOf(const std::vector<ChallengeBetRow>& rows, int n);
// Some row's count is n.
bool canChallenge(const std::vector<ChallengeBetRow>& rows, int n);

} // namespace challenge_bets
