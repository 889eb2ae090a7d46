#pragma once
// An attack record: a user id, a name and two integers (the war keeps the destruction percentage
// in the first and the stars in the second).
#include <string>

struct DataMatch {
    int id = 0;
    std::string name;
    int first = 0;
    int second = 0;

    bool operator==(const DataMatch& o) const {
        return id == o.id && name == o.name && first == o.first && second == o.second;
    }
};
