#pragma once
// A mail of the game server, possibly with a gift.
#include "Game/Items/DataInventoryItem.h"

#include <string>
#include <vector>

struct DataNewMail {
    int id = 0;
    int type = 0;         // 13..17 from the mail's code; 15 clan-tournament uranium, 16 resource-island gift
    int secondNumber = 0; // the mail's own number (the registration mail's id)
    std::string firstText;
    std::string secondText; // "<code>@<details>": a tournament mail's details are the clan's rank
    int value1 = 0;         // the send time (seconds): the sort key, newest first
    int value2 = 0;         // the second time (the registration deadline)
    // The gifts: item type (kind 50..53 for island tickets and swords), level, count.
    std::vector<DataInventoryItem> items;
};
