#pragma once
// A clan member's uranium standing this week, and an entry of last week's uranium ranking.

struct UraniumClanRank {
    int userId = 0;
    int amount = 0;
    int rank = 0;
    bool operator==(const UraniumClanRank& o) const {
        return userId == o.userId && amount == o.amount && rank == o.rank;
    }
};

struct LastWeekUraniumClanRank {
    int userId = 0;
    int amount = 0;
    int value = 0;
    bool marked = false; // the server's third value was negative
    bool operator==(const LastWeekUraniumClanRank& o) const {
        return userId == o.userId && amount == o.amount && value == o.value && marked == o.marked;
    }
};
