#pragma once
// The dispatch rows of the city's replies: its description and the answers about its map
// objects. A reply whose body is short or malformed is reported by its reader and handed to no
// owner; its case reports 0.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace city_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace city_replies
