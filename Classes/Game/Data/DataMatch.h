#pragma once
// A clan-war pairing as the clan features fill and read it.
#include <string>

struct DataMatch {
    int id = 0;
    std::string name;
    int first = 0;
    int second = 0;
};
