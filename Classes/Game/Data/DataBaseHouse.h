#pragma once
// One building of a clan-war city as the server sends it.
#include <string>

struct DataBaseHouse {
    std::string type;
    int level = 0;
    int x = 0; // column
    int y = 0; // row
    int id = 0;
};
