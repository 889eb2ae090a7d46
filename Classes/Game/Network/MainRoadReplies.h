#pragma once
// The dispatch rows of the log-in, player, city, item, training, research, battle and replay
// replies. A reply whose body is short or malformed is reported by its reader and handed to no
// handler; its case reports 0.
#include "Game/Network/ReplyDispatchTable.h"

#include <vector>

namespace main_road_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows);

} // namespace main_road_replies
