#pragma once
// A mail of the game server, possibly with a gift.
#include "Game/Items/DataInventoryItem.h"

#include <string>
#include <vector>

struct DataNewMail {
    int id = 0;
    int type = 0; // 15 clan-tournament uranium, 16 resource-island gift
    int secondNumber = 0;
    std::string firstText;
    std::string secondText; // a value after an at sign
    int value1 = 0;
    int value2 = 0;
    std::vector<DataInventoryItem> items;
};
