#pragma once
// A member of the own clan in the tournament's member choice.
#include <string>

struct TopWorldClanMember {
    int userId = 0;
    std::string name;
    bool selected = false;
};
