#pragma once
// A message of the inbox: an announcement of the message service or a local message.
#include "Game/Items/DataInventoryItem.h"

#include <string>
#include <vector>

struct DataMessage {
    std::string id; // a local message's id is "-" followed by its type
    std::string subject;
    std::string msg;
    std::string scope; // "private" or "public"
    std::string link;
    int type = 0;
    int value1 = 0;
    int value2 = 0;
    std::vector<DataInventoryItem> items; // a mail's reward, attached
};
