#pragma once
// A member of the own clan in the tournament's member choice.
#include <string>

struct TopWorldClanMember {
    int userId = 0;
    std::string name;
    int level = 0;
    int title = 0; // 1 leader, 2 elder, 3 member
    int trophy = 0;
    bool selected = false;
};
